/*
 * Feeds the shop service with pushes of avatars and promotions and checks the tables it keeps from
 * them. Odd pushes are part of both tests: they must neither stop the service nor leave a broken
 * row.
 */
#include "shop_tools/shop/model/shop_service.h"

#include <gmock/gmock.h>

#include "network_support/network_test.h"

namespace tarvil::shop_tools {
namespace {

class ShopTables : public NetworkTest {
 protected:
  ShopTables() { Connect(); }

  const Handle<ShopService> shop = Spawn<ShopService>();
};

TEST_F(ShopTables, ThePlayerMayChooseTheFreeAvatarsAndThenTheOwnedOnes) {
  int pushes = 0;
  shop->OnUpdateUserAvatars.Subscribe([&] { ++pushes; });
  // The list replaces the row created before it, and even the pushes that change nothing raise the
  // event, which makes four.
  for (const char* push : {R"({"create": {"name": "lost"}})", R"({"list": [{"name": "portrait2"}, {"name": "male1"}]})",
                           R"({"update": 4})", R"({"delete": "unknown"})"}) {
    Push("user_avatar_crud", push);
  }
  EXPECT_EQ(pushes, 4);

  const auto free = Spawn<ImagesCollection>();
  free->collectionName = "default";
  free->images = {ImageName{.name = "male1"}, ImageName{.hidden = true, .name = "bot"}};
  const auto all = Spawn<ImagesMultipleCollection>();
  all->imagesCollections = {free};
  // Free names come first, without the hidden bot, then the owned ones; male1 is both and is
  // listed twice.
  EXPECT_THAT(shop->GetAvailableAvatars(all).ToVector(), testing::ElementsAre("male1", "portrait2", "male1"));
  EXPECT_TRUE(shop->GetAvailableAvatars(free).empty());
  EXPECT_TRUE(shop->GetAvailableAvatars(nullptr).empty());
}

TEST_F(ShopTables, AnUpdateChangesOnlyProgressAndARowWithoutItsPromotionIsSkipped) {
  Push("user_promotion_crud",
       R"({"list": [{"value": 1}, {"promotion": {"id": 7, "name": "gold_rush"}}], "create": {}})");
  Push("user_promotion_crud", R"({"update": {"promotionId": 7, "value": 3, "done": true}})");
  // No row has the id 8, so this adds none and the count stays 1.
  Push("user_promotion_crud", R"({"update": {"promotionId": 8, "value": 9}})");
  ASSERT_EQ(shop->crudUserPromotion.GetAll().Count(), 1);
  const auto row = shop->crudUserPromotion.GetById(7);
  EXPECT_EQ(row->value, 3);
  EXPECT_TRUE(row->done);
  EXPECT_EQ(row->promotion->name, "gold_rush");
}

}  // namespace
}  // namespace tarvil::shop_tools
