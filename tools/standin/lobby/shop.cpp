/*
 * Sells the offers of four shelves, and counts purchases towards promotions. All the buying
 * commands end in `Buy`, which differs by the shelf it is given: it settles the receiver and the
 * number of packs, takes payment, hands over the goods and then counts the purchase. The buyer's
 * own goods are granted at once, while a gift waits among the friend's rewards.
 */
#include "standin/lobby/shop.h"

#include "standin/lobby/account.h"
#include "standin/lobby/rewards.h"

namespace tarvil::standin {
namespace {

// Bounds the multiplications and the casts to `int` in `Buy`.
constexpr int64_t kMostPacksAtOnce = 100;

using Shelf = std::vector<Offer> Shop::*;

// Ads take precedence, and an offer without a gold price counts as one for crystals, even at 0.
const char* CurrencyOf(const Price& price) {
  if (price.ads) return "ads";
  return price.gold > 0 ? "gold" : "crystals";
}

Json OfferRecord(const Offer& offer) {
  Json record = {{"id", offer.id},
                 {"imgName", offer.name},
                 {"imgPath", fmt::format("Images/Shop/{}.png", offer.name)},
                 {"amount", offer.gives.amount},
                 {"price", With({{"type", CurrencyOf(offer.price)}}, Encode(offer.price))}};
  if (offer.gives.bonusType.empty()) return record;
  return With(record, {{"bonus", offer.gives.bonusType}, {"count", offer.gives.amount}});
}

Json Progress(const Player& player, const Promotion& promotion) {
  const int bought = CountOf(player.purchases, promotion.offer);
  return {{"value", bought}, {"done", bought >= promotion.times}};
}

void CountPurchase(Realm& realm, Player& player, const Offer& offer, int packs) {
  // Stores the new total and keeps the old one, which the loop needs to see whether this purchase
  // crosses a promotion's mark.
  const int before = std::exchange(player.purchases[offer.name], CountOf(player.purchases, offer.name) + packs);
  for (const Promotion& promotion : realm.world.shop.promotions) {
    // A promotion completed earlier is skipped, so its reward is offered once. With a mark of 5
    // and 3 bought before, 4 more packs make 7 and bring the reward; the next purchase starts from
    // 7 and passes it by.
    if (promotion.offer != offer.name || before >= promotion.times) continue;
    realm.Push(player.uuid, "user_promotion_crud",
               {{"update", With({{"promotionId", promotion.id}}, Progress(player, promotion))}});
    if (before + packs >= promotion.times) {
      OfferReward(realm, player, {.source = "promotion_complete", .reward = promotion.reward});
    }
  }
}

/// The friend named by `giftTo`, or the buyer.
Player& ReceiverOf(const Call& call) {
  const std::string uuid = call.data["giftTo"]["userUuid"].TextOr("");
  if (uuid.empty()) return call.player;
  Require(FindBy(call.player.friends, &Friendship::uuid, uuid), "Gifts are for friends only.");
  return call.realm.PlayerOf(uuid);
}

Json Buy(const Call& call, Shelf shelf) {
  // The names follow the order of the fields in `Call`, so reordering that struct would mix them
  // up here.
  auto& [realm, player, data, request] = call;
  const Offer& offer = Found(FindBy(realm.world.shop.*shelf, &Offer::id, call.Number("id")), "There is no such offer.");
  const bool isAvatar = shelf == &Shop::avatars;
  // An offer paid with ads and an avatar are sold singly, whatever amount the request names.
  const int64_t packs = offer.price.ads || isAvatar ? 1 : data["amount"].IntegerOr(1);
  Require(packs >= 1 && packs <= kMostPacksAtOnce, "That amount cannot be bought.", ErrorCode::BadRequest);
  Player& receiver = ReceiverOf(call);
  Require(!isAvatar || !Contains(receiver.avatars, offer.name), "That avatar is owned already.");
  Require(!offer.price.ads || player.today.videos < realm.world.rules.videosPerDay, "No more videos today.");
  // Payment comes after all the checks, so a refusal costs nothing.
  Pay(player, offer.price.gold * packs, offer.price.crystals * packs);

  // Adds one for an offer paid with ads and nothing otherwise. `TurnDay` resets the count with the
  // rest of the day's record.
  player.today.videos += offer.price.ads;
  Reward goods = offer.gives;
  goods.amount *= static_cast<int>(packs);
  if (&receiver == &player) {
    Grant(realm, player, goods);
  } else {
    OfferReward(realm, receiver, {.source = "gift_from_user", .reward = goods, .giver = player.uuid});
  }
  // The purchase counts for the buyer, even when the goods went to a friend.
  CountPurchase(realm, player, offer, static_cast<int>(packs));
  return shelf == &Shop::gold ? Json{{"gold", goods.amount}} : Json();
}

}  // namespace

Json ShopProducts(const World& world) {
  return ArrayOf(world.shop.avatars, [](const Offer& offer) {
    return Json{{"id", offer.id},
                {"name", offer.name},
                {"image", offer.name},
                {"product", Encode(offer.gives)},
                {"price", {{"type", CurrencyOf(offer.price)}, {"amount", offer.price.gold + offer.price.crystals}}}};
  });
}

void PushShop(Realm& realm, const Player& player) {
  const auto avatarRow = [](const std::string& name) { return Json{{"name", name}}; };
  realm.Push(player.uuid, "user_avatar_crud", ListOf(ArrayOf(player.avatars, avatarRow)));

  const auto promotionRow = [&](const Promotion& promotion) {
    const Json challenge = {{"type", "buy_shop_product"}, {"value", promotion.times}, {"name", promotion.offer}};
    const Json record = {
        {"id", promotion.id}, {"name", promotion.name}, {"challenge", challenge}, {"reward", Encode(promotion.reward)}};
    // Here the whole promotion goes out with its progress; later updates from `CountPurchase` name
    // it by id alone.
    return With({{"promotion", record}}, Progress(player, promotion));
  };
  realm.Push(player.uuid, "user_promotion_crud", ListOf(ArrayOf(realm.world.shop.promotions, promotionRow)));
}

void AddShopCommands(Commands& commands) {
  const std::pair<std::string, Shelf> shelves[] = {
      {"shop.gold", &Shop::gold}, {"shop.crystals", &Shop::crystals}, {"shop.bonuses", &Shop::boosters}};
  // The table is gone once this function returns, so the handlers copy the shelf pointer. Listing
  // a shelf changes nothing and is a query; buying from it is an action.
  for (const auto& [name, shelf] : shelves) {
    commands.Query(name,
                   [shelf](const Call& call) { return ListOf(ArrayOf(call.realm.world.shop.*shelf, OfferRecord)); });
    commands.Action(name + ".buy", [shelf](const Call& call) { return Buy(call, shelf); });
  }
  commands.Action("shop.buy", [](const Call& call) { return Buy(call, &Shop::avatars); });
}

}  // namespace tarvil::standin
