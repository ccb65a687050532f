/*
 * Drives the shop's tabs, cards and windows in small text scenes, with a scripted server behind
 * them. A test first scripts the replies or pushes the rows, then lets the tab build its cards,
 * and settles the world so that requests and replies are done before it looks. It checks both
 * ends: what is on the screen, found by name or by the end of a path, and which requests arrived.
 * Account data, kept pack lists and ShopMain's opening choices live outside the scene, so they
 * have to be set before the part that reads them.
 */
#include <gmock/gmock.h>

#include "core/game_state/game_info.h"
#include "core/game_state/update_events_from_server.h"
#include "core/server_data/server_resources_service.h"
#include "core/services/service_templates.h"
#include "engine/platform/outside/rewarded_video.h"
#include "engine/platform/outside/video_overlay.h"
#include "engine/ui/input/probe.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"
#include "shop_tools/shop/shop_ads.h"
#include "shop_tools/shop/shop_avatars_tab.h"
#include "shop_tools/shop/shop_main.h"
#include "shop_tools/shop/shop_pack_tabs.h"
#include "shop_tools/shop/shop_promotion_tab.h"
#include "shop_tools/shop/shop_tab_bonus.h"
#include "support/log_capture.h"
#include "ui/service/ui_service.h"

namespace tarvil::shop_tools {
namespace {

using testing::ElementsAre;

/// The shop's parts before a scripted lobby, for a player who holds 5 medkits.
class ShopTest : public NetworkTest {
 protected:
  ShopTest() {
    UpdateEventsFromServer::Get();
    Services::Add(ServiceTemplates::CreateServiceFromTemplate<ui::UiService>());
    Services::Add(ServiceTemplates::CreateServiceByTypeDontDestroy<ShopService>());
    servers.answersByDefault = true;
    Connect();
    Account(5);
  }
  // Packs kept in GameStuffsInfo keep a tab from asking the server, so a list left behind would
  // change what the next test's tab does.
  ~ShopTest() override { GameInfo::Get().GameStuffsInfo = {}; }

  // Pushes the account as the server would, with the medkit count nested in the bonuses entry of
  // the stats.
  void Account(int medkits) {
    const Json bonuses = {{"list", Json::Array{Json{{"bonus", "medKit"}, {"remainCount", medkits}}}}};
    Push("event.account_info",
         Json{{"yourUUID", "me"}, {"stats", Json::Array{Json{{"stat", "bonuses"}, {"value", bonuses}}}}});
  }

  /// The first shown object whose path ends so.
  static Handle<SceneObject> At(std::string_view path) {
    const auto found = probe::FindObjects(path);
    // Throws rather than give back null, so a failed lookup names the path instead of crashing the
    // caller that goes on to use it.
    if (found.empty()) throw std::runtime_error(fmt::format("Nothing shown is called {}.", path));
    return found.First();
  }
  template <class T>
  static Handle<T> On(std::string_view path) {
    return At(path)->GetComponent<T>();
  }
  static String TextOf(std::string_view path) { return On<Text>(path)->GetText(); }
  static std::vector<String> Cards() {
    return At("Cards/Viewport/Content")->Children().Select([](const auto& card) { return card->name; }).ToVector();
  }
  // Lists one field of each request in the order sent, refused requests included, so a retry of
  // pack 100 gives 100, 100.
  std::vector<int64_t> Sent(const char* command, const char* field = "id") const {
    std::vector<int64_t> values;
    for (const Json& request : servers.Requests(command)) values.push_back(request[field].AsInteger());
    return values;
  }
};

class BoosterTab : public ShopTest {
 protected:
  // The scene must exist before MakeItems, and the reply must be scripted before it asks; the
  // cards can be found once Settle has let the reply through.
  BoosterTab() {
    LoadSceneSource(R"(
- name: Screen
  use: widgets/screen
  children:
    - name: Page
      components:
        - ShopTabBonus: {rootScroller: "@Cards/Viewport/Content", itemTemplate: shop_tools/shop/booster_card, shopBusterCounts: ["@MedKitCount"]}
      children:
        - {name: MedKitCount, use: shop_tools/shop/booster_count, bonus: medKit}
        - {name: Cards, use: widgets/scroll_row})");
    // The server lists the larger pack first.
    servers.Reply("shop.bonuses", R"({"list": [
        {"id": 302, "imgName": "medKit_2", "bonus": "medKit", "count": 10, "price": {"crystals": 12}},
        {"id": 301, "imgName": "medKit_1", "bonus": "medKit", "count": 3, "price": {"crystals": 4}},
        {"id": 311, "imgName": "oneShot_1", "bonus": "oneShot", "count": 3},
        {"id": 321, "imgName": "hint_1", "bonus": "hint", "count": 3, "price": {"crystals": 4}}]})");
    tab = ComponentOn<ShopTabBonus>("Page");
    tab->MakeItems();
    Settle();
    card = ComponentOn<ShopScrollerItemBonus>("medKit");
  }

  // Holds the reply back so that the account push overtakes it: 5 medkits and the 3 bought make 8.
  // A counter that also added the pack when the reply came would show 11.
  void Buy() {
    servers.Hold("shop.bonuses.buy");
    tab->OnPressItem(card);
    Settle();
    // The account with the new boosters comes before the reply.
    Account(8);
    servers.Reply("shop.bonuses.buy");
    Settle();
  }

  Handle<ShopTabBonus> tab;
  Handle<ShopScrollerItemBonus> card;
};

TEST_F(BoosterTab, ACardShowsAndBuysTheCountWhoseToggleIsOn) {
  // A pack without a price is left out.
  EXPECT_THAT(Cards(), ElementsAre("medKit", "hint"));
  EXPECT_EQ(TextOf("medKit/Middle/Counts/First/Count"), "3");
  EXPECT_TRUE(On<ShopToggleItem>("medKit/Middle/Counts/First")->IsOn());
  // The counts are sorted, so the pack of 3 stands first and is chosen although the server lists
  // the 10 before it.
  EXPECT_EQ(card->Id, 301);
  EXPECT_EQ(TextOf("medKit/Action/Cost/Count"), "4");

  Buy();
  EXPECT_THAT(Sent("shop.bonuses.buy"), ElementsAre(301));
  // A purchase for the player names no receiver.
  EXPECT_TRUE(servers.Requests("shop.bonuses.buy")[0]["giftTo"].IsNull());
  EXPECT_EQ(TextOf("MedKitCount/Value"), "8");

  On<ShopToggleItem>("medKit/Middle/Counts/Second")->OnPressThis();
  // The toggle changes the card itself: the next purchase would ask for 302 at 12 crystals.
  EXPECT_EQ(card->Id, 302);
  EXPECT_EQ(TextOf("medKit/Action/Cost/Count"), "12");
}

TEST_F(BoosterTab, AGiftGoesToTheFriendAndLeavesThePlayersCounterAlone) {
  tab->SetGiftPlayerUuid("friend");
  // The first purchase is refused; it must leave the counter at 5 and the tab ready for another
  // press.
  servers.Fail("shop.bonuses.buy", 111);
  tab->OnPressItem(card);
  Settle();
  EXPECT_EQ(TextOf("MedKitCount/Value"), "5");

  servers.Reply("shop.bonuses.buy");
  tab->OnPressItem(card);
  Settle();
  EXPECT_EQ(servers.Requests("shop.bonuses.buy").back()["giftTo"]["userUuid"].AsText(), "friend");
  // The 3 medkits go to the friend; adding them here would show 8.
  EXPECT_EQ(TextOf("MedKitCount/Value"), "5");
}

TEST_F(ShopTest, APackTabAsksOnceAndThenBuildsFromWhatItKept) {
  LoadSceneSource(R"(
- name: Screen
  use: widgets/screen
  children:
    - name: Page
      components:
        - ShopCrystalsTab: {rootScroller: "@Cards/Viewport/Content", contentRoot: "@Cards/Viewport/Content", itemTemplate: shop_tools/shop/pack_card}
      children: [{name: Cards, use: widgets/scroll_row}])");
  const auto tab = ComponentOn<ShopCrystalsTab>("Page");
  const auto content = ObjectNamed("Cards")->FindInTree("Content")->GetComponent<RectTransform>();
  // A failed request keeps nothing, so the next MakeItems has to ask again.
  servers.Fail("shop.crystals", 100);
  tab->MakeItems();
  Settle();
  EXPECT_TRUE(Cards().empty());

  // A pack that a video pays for has no handler here; a pack without a price is left out.
  servers.Reply("shop.crystals", R"({"list": [
      {"id": 201, "imgName": "crystals_1", "amount": 10, "price": {"gold": 2000}},
      {"id": 202, "imgName": "crystals_2", "amount": 1200, "price": {"gold": 5500}},
      {"id": 200, "imgName": "crystals_ads", "amount": 3, "price": {"ads": true}},
      {"id": 203, "imgName": "crystals_3", "amount": 80}]})");
  tab->MakeItems();
  Settle();
  EXPECT_THAT(Cards(), ElementsAre("crystals_1", "crystals_2"));
  EXPECT_EQ(TextOf("crystals_2/Action/Cost/Count"), "5500");
  EXPECT_EQ(TextOf("crystals_2/Middle/Gives/Count"), "1 200") << "what a pack gives is grouped like the wallet";
  EXPECT_EQ(content->GetPivot().x, 0) << "four packs start at the left";

  // Cuts the kept list down to packs 201 and 200, so a tab that builds from it shows fewer cards
  // than the server's reply would give.
  GameInfo::Get().GameStuffsInfo.ShopCrystalData.RemoveAll([](const auto& pack) { return pack->id >= 202; });
  tab->MakeItems();
  Settle();
  // Three calls of MakeItems made two requests: the refused one and the answered one.
  EXPECT_EQ(servers.Requests("shop.crystals").size(), 2u);
  EXPECT_THAT(Cards(), ElementsAre("crystals_1"));
  // The short list is centred, where the four packs before began at the left edge.
  EXPECT_EQ(content->GetPivot().x, 0.5f);
}

class VideoPacks : public ShopTest {
 protected:
  VideoPacks() {
    RewardedVideo::Use<LocalRewardedVideo>();
    LoadSceneSource(R"(
- name: Packs
  use: widgets/screen
  components:
    - RewardedVideoAdsController
    - ShopAdsItemHandler: {rootScroller: "@Cards/Viewport/Content", itemTemplateAds: shop_tools/shop/video_card, ads: "@Packs", contentType: Cash, windowBuyCompleteResult: "@Packs"}
    - WindowBuyCompleteResult: {modalQuestionWindow: "@Dialog", windowPriceText: Shop/bought, goldTMPSpriteString: "gold", gemTMPSpriteString: "crystals"}
  children:
    - {name: Cards, use: widgets/scroll_row}
    - {name: Dialog, use: ui/question_dialog}
    - {name: Video, use: shop_tools/shop/video_overlay})");
    Push("event.account_info", R"({"yourUUID": "me", "stats": [{"stat": "adsViewRemained", "value": 3}]})");
    auto packs = List<Ref<network::ShopData>>::Empty();
    // Pack 100 is paid with a video and 101 is not; the handler makes a card for the first alone.
    for (const auto& [id, name, ads] : {std::tuple(100, "gold_ads", true), {101, "gold_1", false}}) {
      auto pack = MakeRef<network::ShopData>();
      pack->id = id;
      pack->imgName = name;
      pack->amount = 200;
      pack->price = MakeRef<PriceData>();
      pack->price->ads = ads;
      packs.Add(pack);
    }
    ComponentOn<ShopAdsItemHandler>("Packs")->AddAds(packs, true);
    Step();
  }

  // Closes the overlay after the given time. In these tests 2 seconds stop short of the end and 6
  // reach it.
  void Watch(float seconds) {
    ComponentOn<ShopScrollerItemAds>("gold_ads")->OnPress();
    Step();
    StepFor(seconds);
    ComponentOn<RewardedVideoOverlay>("Video")->Close();
    Settle();
  }

  // At throws when nothing is found, so absence is asked for here.
  static bool Shows(std::string_view path) { return !probe::FindObjects(path).empty(); }
};

TEST_F(VideoPacks, OnlyAVideoWatchedToTheEndEarnsItsPack) {
  EXPECT_THAT(Cards(), ElementsAre("gold_ads"));
  EXPECT_TRUE(Shows("gold_ads/Action"));

  Watch(2);
  // No request at all: the pack is not asked for until the video has run to its end.
  EXPECT_TRUE(servers.Requests("shop.gold.buy").empty());
  EXPECT_FALSE(Shows("Dialog"));

  servers.Fail("shop.gold.buy", 103);
  Watch(6);
  // The watched video does send the request, but a refusal must not bring up the result window.
  EXPECT_THAT(Sent("shop.gold.buy"), ElementsAre(100));
  EXPECT_FALSE(ComponentOn<WindowBuyCompleteResult>("Packs")->modalQuestionWindow->IsShow());

  servers.Reply("shop.gold.buy", R"({"gold": 200})");
  Watch(6);
  EXPECT_THAT(Sent("shop.gold.buy"), ElementsAre(100, 100));
  EXPECT_TRUE(ComponentOn<WindowBuyCompleteResult>("Packs")->modalQuestionWindow->IsShow());
  EXPECT_EQ(TextOf("Message"), "You have received 200 gold.");
}

TEST_F(VideoPacks, NoViewsLeftHidesThePlayButton) {
  Push("event.account_info", R"({"yourUUID": "me", "stats": [{"stat": "adsViewRemained", "value": 0}]})");
  // FindInTree reaches the hidden button, which the path lookup of shown objects would not find.
  EXPECT_FALSE(ObjectNamed("gold_ads")->FindInTree("Action")->IsActiveSelf());
}

class Opening : public ShopTest {
 protected:
  Opening() {
    LoadSceneSource(R"(
- name: Shop
  use: widgets/screen
  components:
    - ShopMain: {waitIndicator: "@Wait", tabGroup: "@Tabs", tabs: ["@GoldPage"], itemsTabs: ["@GoldTab", "@CrystalsTab", "@BoostersTab"], OnPicturesMissing: "@Unavailable.SetActive"}
  children:
    - name: Tabs
      use: ui/tab_group
      components: [{TabGroup: {resetSelectedTabOnDisable: false, forceDeselectTabsOnStart: false}}]
      children:
        - {name: GoldTab, use: shop_tools/shop/tab, type: Cash, term: Shop/Gold}
        - {name: CrystalsTab, use: shop_tools/shop/tab, type: Gems, term: Shop/Crystals}
        - {name: BoostersTab, use: shop_tools/shop/tab, type: Boosters, term: Shop/boosters}
    - {name: GoldPage, components: [ShopTabBase]}
    - {name: Unavailable, active: false}
    - {name: Wait, use: ui/wait_indicator})");
    shop = ComponentOn<ShopMain>("Shop");
  }

  Handle<ShopMain> shop;
};

TEST_F(Opening, TheFocusedKindOpensOnlyWhenOfferedAndAFailedPictureLoadUnblocks) {
  const LogCapture log;
  // These two values take in gold but neither crystals nor boosters, so the focus on Gems asks for
  // a tab that is not offered, and the first tab opens instead.
  ShopMain::shopEnableContentTypes = static_cast<ShopEnableContentType>(2 | 64);
  ShopMain::focusTabAfterEnable = ShopEnableContentType::Gems;
  shop->Open();
  Settle();
  EXPECT_TRUE(ObjectNamed("GoldTab")->IsActiveSelf());
  EXPECT_FALSE(ObjectNamed("CrystalsTab")->IsActiveSelf());
  EXPECT_FALSE(ObjectNamed("BoostersTab")->IsActiveSelf());
  EXPECT_EQ(ComponentOn<ui::TabGroup>("Tabs")->GetSelectedIndex(), 0);

  // The test has no bundles, so the pictures never come.
  ASSERT_TRUE(StepUntil([] { return !ObjectNamed("Wait")->IsActiveSelf(); }));
  // The wait ends on failure too; without that the indicator would stay on for good.
  EXPECT_TRUE(log.Contains("The shop's pictures could not be loaded."));
  EXPECT_FALSE(ObjectNamed("Wait")->IsActiveSelf());
  // The player is told why the cards are missing.
  EXPECT_TRUE(ObjectNamed("Unavailable")->IsActiveSelf());

  // This set includes boosters, whose tab is third in the group, hence index 2.
  ShopMain::shopEnableContentTypes = static_cast<ShopEnableContentType>(4 | 8);
  ShopMain::focusTabAfterEnable = ShopEnableContentType::Boosters;
  shop->Open();
  Settle();
  EXPECT_EQ(ComponentOn<ui::TabGroup>("Tabs")->GetSelectedIndex(), 2);
  // Leaving clears the focus, so it does not steer the next opening; being static, it would
  // outlive the window.
  shop->OnExitPreloadScene();
  EXPECT_FALSE(ShopMain::focusTabAfterEnable.has_value());
}

class Promotions : public ShopTest {
 protected:
  Promotions() {
    // The field names do not match the tabs: rifleGroup leads to crystals and armorGroup to gold.
    // A card's press follows these references.
    LoadSceneSource(R"(
- name: Screen
  use: widgets/screen
  children:
    - name: Tabs
      use: ui/tab_group
      children:
        - {name: GoldTab, use: ui/tab_item, term: Shop/Gold}
        - {name: CrystalsTab, use: ui/tab_item, term: Shop/Crystals}
    - name: Page
      components:
        - ShopPromotionTab: {rootScroller: "@Cards/Viewport/Content", itemTemplate: shop_tools/shop/promotion_card, rifleGroup: "@CrystalsTab", armorGroup: "@GoldTab", onListEmpty: "@NoPromotions.SetActive"}
      children:
        - {name: Cards, use: widgets/scroll_row}
        - {name: NoPromotions, active: false})");
  }

  // Pushes one row whose challenge asks for 5. The doubled braces are literal ones in the format,
  // and the arguments go in the order of the text: value before id.
  void Create(int id, const char* name, const char* challenge, int value) {
    Push("user_promotion_crud",
         Json::Parse(fmt::format(R"({{"create": {{"value": {}, "promotion": {{"id": {}, "name": "{}",
             "challenge": {{"value": 5, "name": "{}"}}, "reward": {{"type": "armor", "name": "warden"}}}}}}}})",
                                 value, id, name, challenge)));
  }
  static Color Band(std::string_view card) { return On<Image>(std::string(card) + "/Band")->GetColor(); }
};

TEST_F(Promotions, ACardFollowsItsRowAndComesBackFromThePoolWithTheTemplatesLook) {
  EXPECT_TRUE(ObjectNamed("NoPromotions")->IsActiveSelf());
  Create(2, "plain", "boosters", 0);
  EXPECT_FALSE(ObjectNamed("NoPromotions")->IsActiveSelf());
  // A boosters challenge leaves the template's colour as it is, which gives the look to compare
  // with.
  const Color templateLook = Band("plain");
  Create(1, "crystal-week", "crystals_1", 7);
  // A value of 7 is shown as 5, capped at what the challenge asks.
  EXPECT_EQ(TextOf("crystal-week/Status/Progress"), "Bought 5 of 5");
  EXPECT_NE(Band("crystal-week"), templateLook);

  On<ShopPromotionItem>("crystal-week")->OnPressButton();
  // The challenge crystals_1 sends the player to the crystals tab, through rifleGroup.
  EXPECT_TRUE(ComponentOn<ui::TabGroupItem>("CrystalsTab")->IsSelected());

  // Deletes by the promotion's id, and the card goes with its row.
  Push("user_promotion_crud", R"({"delete": 1})");
  EXPECT_TRUE(probe::FindObjects("crystal-week").empty());
  // Neither crystals nor gold: the card that the pool hands out again has the look that it came with.
  Create(1, "summer", "boosters", 1);
  EXPECT_EQ(Band("summer"), templateLook);
  EXPECT_EQ(TextOf("summer/Status/Progress"), "Bought 1 of 5");

  // With no promotion left, the page says so.
  Push("user_promotion_crud", R"({"list": []})");
  // The empty list also removes plain, the row that was still there.
  EXPECT_TRUE(ObjectNamed("NoPromotions")->IsActiveSelf());
}

TEST_F(ShopTest, WithoutAvatarsOnOfferTheAvatarTabStaysEmpty) {
  const LogCapture log;
  Services::Add(ServiceTemplates::CreateServiceByTypeDontDestroy<ServerResourcesService>());
  LoadSceneSource(R"(
- name: Screen
  use: widgets/screen
  children:
    - name: Page
      components: [{ShopAvatarsTab: {rootScroller: "@Picker/Strip/Viewport/Content", scrollerInfinitySelect: "@Picker", nameBuyAvatarsCollection: shop, onListEmpty: "@NoAvatars.SetActive"}}]
      children: [{name: Picker, use: shop_tools/shop/avatar_picker}, {name: NoAvatars, active: false}])");
  const auto forSale = Spawn<ImagesCollection>();
  forSale->images = {ImageName{.name = "portrait1"}};
  const auto tab = ComponentOn<ShopAvatarsTab>("Page");
  // The server's products have not come; the pictures for sale are there all the same.
  tab->MakeAvatars(forSale);
  Step(4);
  // A picture without a product has no price to show and gets no card.
  EXPECT_TRUE(tab->shopAvatarItems.empty());
  EXPECT_TRUE(ObjectNamed("Picker")->FindInTree("Content")->Children().empty());
  EXPECT_TRUE(ObjectNamed("NoAvatars")->IsActiveSelf());
  // Missing products are an ordinary state here and must not be logged as an error.
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ShopTest, TheAvatarStripShowsThePricesAndKeepsItsChoiceWhenItSettlesAgain) {
  LoadSceneSource("- {name: Picker, use: shop_tools/shop/avatar_picker, rect: {size: [800, 360]}}");
  const auto picker = ComponentOn<ScrollerAvatarsInfinitySelect>("Picker");
  const auto forSale = Spawn<ImagesCollection>();
  forSale->images = {ImageName{.name = "portrait1"}, ImageName{.name = "portrait2"}, ImageName{.name = "portrait3"}};
  List<Ref<core::ShopProduct>> products;
  for (const auto& [name, amount] : {std::pair{"portrait1", 5}, {"portrait2", 9}, {"portrait3", 11}}) {
    auto& product = products.Add(MakeRef<core::ShopProduct>());
    product->name = name;
    product->price = MakeRef<core::Price>();
    product->price->amount = amount;
  }
  picker->CreateItems(forSale, products);
  StepFor(1);
  std::vector<String> items;
  for (const auto& child : picker->rootItems->Children()) items.push_back(child->name);
  EXPECT_THAT(items, ElementsAre("portrait1", "portrait2", "portrait3"));
  // With nothing chosen yet, the strip settles on the first item.
  EXPECT_EQ(picker->currentSelectImageName, "portrait1");
  // The price comes from the product of the same name: portrait2 has 9.
  EXPECT_EQ(ObjectNamed("portrait2")->FindInTree("Cost")->GetComponentInChildren<Text>()->GetText(), "9");

  picker->OnScrollPreviousItem();
  StepFor(1);
  EXPECT_EQ(picker->currentSelectImageName, "portrait3") << "round from the first to the last";
  const auto chosen = picker->SelectItem;
  EXPECT_FLOAT_EQ(chosen->rootItem->GetLocalScale().x, chosen->selectScale);
  // The scale is checked right after this press, with no step in between, so one that starts over
  // would show.
  picker->OnPressButtonItem(chosen->sceneObject->FindInTree("Buy"));
  EXPECT_FLOAT_EQ(chosen->rootItem->GetLocalScale().x, chosen->selectScale) << "no shrinking and growing again";
}

TEST_F(ShopTest, EveryCardOfAnOwnedAvatarIsMarked) {
  const auto tab = Spawn<ShopAvatarsTab>();
  // Two cards share portrait1, so marking must go on past the first match.
  for (const char* name : {"portrait1", "portrait1", "portrait2"}) {
    const auto item = Spawn<ScrollerAvatarInfinitySelectItem>(name);
    item->ShopProduct = MakeRef<core::ShopProduct>();
    item->ShopProduct->name = name;
    const auto card = item->sceneObject->AddComponent<ShopAvatarItem>();
    card->scrollerInfinitySelectItem = item;
    tab->shopAvatarItems.Add(card);
  }
  Push("user_avatar_crud", R"({"list": [{"name": "portrait1"}, {"name": "unknown"}]})");
  // The handler is called directly with the service's table, which the push has just filled.
  tab->OnUpdateUserAvatars(&Services::Get<ShopService>()->crudUserAvatar);
  std::vector<bool> owned;
  for (const auto& card : tab->shopAvatarItems) owned.push_back(card->IsBuy);
  EXPECT_THAT(owned, ElementsAre(true, true, false));
}

}  // namespace
}  // namespace tarvil::shop_tools
