#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/common.h"
#include "network/tables/crud_data.h"

namespace tarvil::inline network {

enum class PriceDataTypes { none, crystals, gold, ads };

/// `ads`: the item is paid for by watching an advertisement.
struct PriceData : Record {
  PriceDataTypes type{};
  int32_t crystals = 0;
  int32_t gold = 0;
  bool ads = false;
};

struct ShopData : Record {
  int32_t id = 0;
  String imgName;
  String imgPath;
  int32_t amount = 0;
  Ref<PriceData> price;
};

struct ShopGoldData : ShopData {};

struct ShopCrystalData : ShopData {};

struct ShopBonus : ShopData {
  String bonus;
  int32_t count = 0;
};

struct ShopGoldListData : Record {
  List<Ref<ShopGoldData>> list;
};

struct ShopCrystalListData : Record {
  List<Ref<ShopCrystalData>> list;
};

struct ShopBonusListData : Record {
  List<Ref<ShopBonus>> list;
};

struct ShopGoldBuyReply : Record {
  int32_t gold = 0;
};

enum class ShopSendParamType { Gold, Crystals };

/// `giftTo` is the friend for whom the purchase is a gift.
struct ShopSendParam : Record {
  int32_t id = 0;
  int32_t amount = 1;
  Ref<UserUuidData> giftTo;
  ShopSendParamType type{};
  int32_t countBuyItems = 0;
};

struct ShopBuyData : Record {
  int32_t id = 0;
  int32_t amount = 0;
  Ref<UserUuidData> giftTo;
};

enum class ChallengeType { none, buy_shop_product };

/// `value` is the target.
struct Challenge : Record {
  ChallengeType type{};
  int32_t value = 0;
  String name;
  int32_t intId = 0;
};

/// The reward of a promotion. `type` is the name of a `ProductType`.
struct Product : Record {
  String type;
  int32_t amount = 0;
  String bonusType;
  String name;
  int32_t intId = 0;
  int32_t tier = 0;
};

struct PromotionData : Record {
  int32_t id = 0;
  String name;
  String imageUrl;
  Ref<Challenge> challenge;
  Ref<Product> reward;
};

/// `value` is the progress towards the target.
struct UserPromotionData : Record {
  Ref<PromotionData> promotion;
  int32_t value = 0;
  bool done = false;
};

struct UserPromotionUpdateData : Record {
  int32_t promotionId = 0;
  int32_t value = 0;
  bool done = false;
};

struct UserAvatarData : Record {
  String name;
};

using CrudUserPromotionData = CrudData<UserPromotionData, UserPromotionUpdateData, int32_t>;
using CrudDataUserAvatar = CrudData<UserAvatarData, int32_t, String>;

}  // namespace tarvil::inline network
