/*
 * Describes the shop calls in two forms: constants, which are passed as values, and, for some of
 * the same names, `NamedCommand` types that hold the name as a template argument. The strings are
 * repeated between the forms, so a renamed command has to be changed in both.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/common.h"
#include "network/records/metagame/shop.h"

namespace tarvil::inline network {

namespace ClientApi::shop {
inline constexpr ApiMethod<NoParams, ShopBonusListData> get_bonuses{"shop.bonuses"};
inline constexpr ApiMethod<ShopSendParam, NoReply> shop_buy_bonus{"shop.bonuses.buy"};
inline constexpr ApiMethod<NoParams, ShopCrystalListData> shop_crystals{"shop.crystals"};
// The reply has the type that `shop_crystals` returns, so one handler can take both.
inline constexpr ApiMethod<ShopSendParam, ShopCrystalListData> shop_buy_crystals{"shop.crystals.buy"};
inline constexpr ApiMethod<NoParams, ShopGoldListData> shop_gold{"shop.gold"};
inline constexpr ApiMethod<ShopSendParam, ShopGoldBuyReply> shop_gold_buy{"shop.gold.buy"};
inline constexpr ApiMethod<ShopBuyData, ShopGoldListData> shop_buy{"shop.buy"};
}  // namespace ClientApi::shop

using ShopBonuses = NamedCommand<"shop.bonuses", NoParams, ShopBonusListData>;
using ShopBonusesBuy = NamedCommand<"shop.bonuses.buy", LongValueParam, NoReply>;
using ShopCrystals = NamedCommand<"shop.crystals", NoParams, ShopCrystalListData>;
using ShopGold = NamedCommand<"shop.gold", NoParams, ShopGoldListData>;

}  // namespace tarvil::inline network
