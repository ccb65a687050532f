/*
 * Buys things in the shop and follows the money: each purchase must change the balance shown, and
 * a refused or unfinished one must leave it alone. The helpers sign a player up, wait for a value
 * to reach its new amount and clear the dialog away before the next tap. Other tests buy in a
 * bench scene, watch a video for gold and send boosters to a friend.
 */
#include <gmock/gmock.h>

#include "journeys/journey.h"
#include "shop_tools/shop/shop_content.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil {
namespace {

/// A new player has 8 000 gold, 300 crystals and 3 of each booster.
class Shopping : public Journey {
 protected:
  void OpenShop() {
    SignUp("Buyer");
    TapPastPopUps("Shop");
    player->Wait("gold_rush");
  }

  // Polls, because the shown value changes only some time after the tap. Sees is asked first, so
  // the text is not read while the control is absent.
  void WaitForValue(std::string_view name, std::string_view text) {
    player->WaitUntil([&] { return Driver::Sees(name) && TextOf(name) == text; },
                      fmt::format("{} to read {}", name, text));
  }
  // Waits until the dialog has gone, so that the caller's next tap meets the shop behind it.
  void CloseDialog() {
    player->Tap("Buttons/Center");
    player->WaitUntilGone("Buttons/Center");
  }

  using Driver = drive::Driver;
};

TEST_F(Shopping, APlayerBuysGoldBoostersAndAnAvatarButNothingThatHeCannotPay) {
  OpenShop();
  player->Tap("GoldTab");
  // The bag adds 2 750 gold to the first 8 000 and costs 25 of the 300 crystals, hence 10 750 and
  // 275.
  player->Tap("gold_2/Action");
  player->WaitForText("You have received 2750");
  WaitForValue("Gold/Value", "10 750");
  WaitForValue("Crystals/Value", "275");
  CloseDialog();

  player->Tap("BoostersTab");
  // The pack turns 3 medkits into 6 and costs 4 crystals, from 275 to 271. The portrait below
  // costs 15 more, which leaves 256.
  player->Tap("medKit/Action");
  WaitForValue("MedKitCount/Value", "6");
  WaitForValue("Crystals/Value", "271");

  player->Tap("AvatarsTab");
  player->Tap("portrait1/Tile/Buy");
  player->Wait("portrait1/Tile/Owned");
  WaitForValue("Crystals/Value", "256");

  player->Tap("CrystalsTab");
  // Crystals are paid for in gold, and this pack costs more than the 10 750 left, so the amount
  // must stay as it was.
  player->Tap("crystals_3/Action");
  player->WaitForText("You do not have enough gold.");
  CloseDialog();
  EXPECT_EQ(TextOf("Gold/Value"), "10 750");

  // The bag of gold counts towards its promotion, and the promotion leads back to it.
  player->Tap("PromotionsTab");
  WaitForValue("gold_rush/Status/Progress", "Bought 1 of 3");
  player->Tap("gold_rush");
  player->Wait("gold_2/Action");
}

TEST_F(Shopping, TheBoosterTabBenchSellsTheServersPacks) {
  SignUp("Buyer");
  ui::Scenes().SetSceneFocus("BoosterTabBench");
  player->Tap("medKit/Action");
  WaitForValue("MedKitCount/Value", "6");
}

TEST_F(Shopping, OnlyAVideoWatchedToTheEndPays) {
  OpenShop();
  player->Tap("GoldTab");
  player->Tap("gold_ads/Action");
  player->Tap("CloseVideo");
  // A purchase that must not happen cannot be waited for, so a second is allowed for a wrong
  // request to turn up.
  player->Sleep(1);
  EXPECT_TRUE(Server().Requests("shop.gold.buy").empty());
  EXPECT_EQ(TextOf("Gold/Value"), "8 000");

  player->Tap("gold_ads/Action");
  player->Wait("Watched", 10);
  player->Tap("CloseVideo");
  player->WaitForText("You have received 200");
  WaitForValue("Gold/Value", "8 200");
  CloseDialog();
  player->WaitForText("Videos left today: 4");
}

TEST_F(Shopping, BoostersGoToAFriendAsAGift) {
  SignUp("Giver");
  TapPastPopUps("Social");
  player->Tap("Next");
  player->Type("FindPlayer", "NightOwl");
  player->WaitForText("Add friend");
  player->Tap("FirstAction");
  player->Type("FindPlayer", "");
  // Even a gift button that offers every kind leads to the boosters alone: nothing else can be given.
  player->Wait("GiftBoosters")->GetComponent<shop_tools::ShowShopUI>()->shopEnableContentTypes =
      static_cast<shop_tools::ShopEnableContentType>(0x7F);
  player->Tap("GiftBoosters");
  player->Wait("GiftBanner");
  player->Wait("BoostersTab");
  EXPECT_FALSE(Driver::Sees("GoldTab"));
  EXPECT_FALSE(Driver::Sees("PromotionsTab"));
  player->Tap("hint/Action");
  // The gift costs the giver 4 of his 300 crystals, while his own hints stay at 3, since the pack
  // goes to the friend.
  WaitForValue("Crystals/Value", "296");
  // An assertion that ends the test, because the next line reads the first element.
  ASSERT_EQ(Server().Requests("shop.bonuses.buy").size(), 1u);
  EXPECT_FALSE(Server().Requests("shop.bonuses.buy")[0]["giftTo"]["userUuid"].AsText().empty());
  EXPECT_EQ(TextOf("HintCount/Value"), "3");
}

}  // namespace
}  // namespace tarvil
