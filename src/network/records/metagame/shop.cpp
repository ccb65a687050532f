/*
 * Describes the price, shop, purchase and promotion records and their enums to reflection. Each
 * entry gives a type, its base and then its own members by name, so a member added or renamed in
 * the header has to follow here.
 */
#include "network/records/metagame/shop.h"

namespace tarvil::inline network {

// The names keep the order of the enum's declaration, in which none is the zero value that a fresh
// PriceData starts with.
TARVIL_ENUM(PriceDataTypes, none, crystals, gold, ads)
TARVIL_RECORD(PriceData, Record, type, crystals, gold, ads)
TARVIL_RECORD(ShopData, Record, id, imgName, imgPath, amount, price)
TARVIL_REFLECT(ShopGoldData, ShopData) {}
TARVIL_REFLECT(ShopCrystalData, ShopData) {}
// ShopBonus has ShopData as its base, so just its own two fields stand here.
TARVIL_RECORD(ShopBonus, ShopData, bonus, count)
TARVIL_RECORD(ShopGoldListData, Record, list)
TARVIL_RECORD(ShopCrystalListData, Record, list)
TARVIL_RECORD(ShopBonusListData, Record, list)
TARVIL_RECORD(ShopGoldBuyReply, Record, gold)
TARVIL_ENUM(ShopSendParamType, Gold, Crystals)
TARVIL_RECORD(ShopSendParam, Record, id, amount, giftTo, type, countBuyItems)
TARVIL_RECORD(ShopBuyData, Record, id, amount, giftTo)
TARVIL_ENUM(ChallengeType, none, buy_shop_product)
TARVIL_RECORD(Challenge, Record, type, value, name, intId)
TARVIL_RECORD(Product, Record, type, amount, bonusType, name, intId, tier)
TARVIL_RECORD(PromotionData, Record, id, name, imageUrl, challenge, reward)
TARVIL_RECORD(UserPromotionData, Record, promotion, value, done)
TARVIL_RECORD(UserPromotionUpdateData, Record, promotionId, value, done)
TARVIL_RECORD(UserAvatarData, Record, name)

}  // namespace tarvil::inline network
