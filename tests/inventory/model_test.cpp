/*
 * Drives the inventory service through a scripted server and checks the model that comes out. The
 * fixture registers the answers, connects and pushes an account, which puts the owned items beside
 * a catalogue loaded by separate requests. The tests then push events or refresh, let time pass,
 * and read the state back through Inventory(). Time stands still unless a test advances it, so
 * countdowns come out exact.
 */
#include <gmock/gmock.h>

#include "core/server_data/preload_server_constants_service.h"
#include "core/services/service_templates.h"
#include "inventory/model/equipment.h"
#include "inventory/model/inventory_max_values_calculator.h"
#include "inventory/screens/strip/inventory_indicator_update_is_ready.h"
#include "network_support/network_test.h"

namespace tarvil::inventory {
namespace {

using testing::ElementsAre;

// Rifle 1 is active and carries a component, an add-on and a camouflage, while rifle 2 has none of
// them. The armour set names "scout" as active but brings no list, so there is no active armour
// item until one is pushed.
constexpr const char* kAccount = R"({"yourUUID": "u1", "stats": [{"stat": "money", "value": 1}], "inventory": {
    "armorSet": {"activeArmorName": "scout"},
    "rifleSet": {"activeRifleName": "svk", "rifleList": [
      {"id": 1, "rifle": {"name": "svk", "damage": 50},
       "components": [{"component": {"name": "barrel"}, "upgrade": {"level": 1, "value": {"damage": 4}}},
                      {"component": {"name": "unknown"}, "upgrade": {"level": 3, "value": {"zoom": 1}}}],
       "installedAddon": {"id": 10, "userRifleId": 1, "addon": {"name": "oil"}, "remainCount": 3},
       "installedCamo": {"id": 20, "userRifleId": 1, "camo": {"name": "forest"}, "remainCount": 5, "consumable": true}},
      {"id": 2, "rifle": {"name": "kestrel"}}]}}})";

// The disabled rifle has the highest ammo, the zooms are all negative and two rifles share
// sortOrder 2. The tests of the bars and of the order rest on these choices.
constexpr const char* kRifles = R"({"list": [
    {"rifle": {"name": "svk", "enabled": true, "sortOrder": 2, "damage": 50, "zoom": -1},
     "components": [{"component": {"name": "barrel"}, "upgrades": [
       {"level": 1, "value": {"damage": 4, "rateOfFire": 0.5}}, {"level": 2, "value": {"damage": 6}}]}]},
    {"rifle": {"name": "retired", "enabled": false, "damage": 55, "ammo": 9, "zoom": -2}},
    {"rifle": {"name": "kestrel", "enabled": true, "sortOrder": 2, "zoom": -3}},
    {"rifle": {"name": "tundra", "enabled": true, "sortOrder": 1, "zoom": -4}}]})";

class InventoryModel : public NetworkTest {
 protected:
  InventoryModel() {
    // The clock is shared by the whole process, so the destructor has to reset it or the frozen
    // time would carry over into later tests.
    WallClock::Freeze(DateTime::FromUnixSeconds(1'000'000));
    servers.answersByDefault = true;
    servers.Reply("model.rifles", kRifles);
    servers.Reply("model.armor", R"({"list": []})");
    Services::Add(InventoryService::Create());
    Connect();
    // The answers are registered before Connect(), and the account is pushed once there is a
    // connection to carry it.
    Push("event.account_info", kAccount);
  }
  ~InventoryModel() override { WallClock::Reset(); }

  void FinishLoad() {
    StepFor(1.1f);
    Settle();
  }
  static PreloadInventoryConstants& Catalogue() { return *Inventory().ServerConstants; }
};

TEST_F(InventoryModel, OnlyARefreshReplacesTheSets) {
  Push("event.account_info", R"({"yourUUID": "u1", "stats": [], "inventory": {"rifleSet": {"activeRifleName": "x"}}})");
  EXPECT_EQ(Inventory().ActiveRifleData()->id, 1);
  // "svk" is owned, so this shows that item names are compared with regard to case.
  EXPECT_FALSE(Inventory().IsOwnedItem("SVK"));
  EXPECT_FALSE(Inventory().ActiveArmorData());

  int completions = 0;
  // A refresh that fails still calls its callback, once, and leaves the old sets as they were.
  servers.Fail("inventory.get", 500);
  Inventory().RefreshInventory([&] { ++completions; });
  Settle();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Inventory().ActiveRifleName(), "svk");

  servers.Reply("inventory.get", R"({"rifleSet": {"activeRifleName": "tundra"}})");
  Inventory().RefreshInventory();
  Settle();
  EXPECT_EQ(Inventory().ActiveRifleName(), "tundra");
  // The answer has no armorSet, and the armour set is empty afterwards: a refresh does not merge
  // with what was there.
  EXPECT_FALSE(Inventory().ActiveInventoryArmors);
}

TEST_F(InventoryModel, TheCatalogueLoadsOnceUnlessThatFails) {
  servers.Fail("model.armor", ErrorData::kNoConnection);
  const Task<> first = Inventory().PreloadServerConstants();
  FinishLoad();
  EXPECT_TRUE(first.Failed());
  EXPECT_FALSE(Catalogue().IsValid);
  // The failed armour request ends the load, so the camouflage request that would follow is not
  // sent.
  EXPECT_TRUE(servers.Requests("model.armor.camo").empty());

  servers.Reply("model.armor", R"({"list": []})");
  // Unlike the armour list, the smart rifles may fail: the catalogue becomes valid and just knows
  // of no smart rifle.
  servers.Fail("model.rifle.smart", 500);
  const Task<> second = Inventory().PreloadServerConstants();
  FinishLoad();
  EXPECT_TRUE(Catalogue().IsValid);
  EXPECT_FALSE(Catalogue().IsSmartRifle("svk"));
  EXPECT_EQ(Inventory().PreloadServerConstants(), second);
  // One request belongs to the failed load and one to the load that worked. The third call got the
  // finished task back and sent nothing.
  EXPECT_EQ(servers.Requests("model.rifles").size(), 2u);
}

TEST_F(InventoryModel, WorksOutTheOrderAndTheNumbersOfTheBars) {
  // The test asks for no load itself, and relies on the one that is under way once the fixture has
  // connected and pushed the account.
  FinishLoad();
  // "retired" is left out as disabled. "tundra" has sortOrder 1, and the two rifles that tie at 2
  // keep the order of the catalogue.
  EXPECT_THAT(Catalogue().GetSortedEnabledRifleByTierNames().ToVector(), ElementsAre("tundra", "svk", "kestrel"));
  EXPECT_TRUE(Inventory().GetUpdatesArmor().IsNull());

  const RifleData& best = *Catalogue().MaxValuesRifleData;
  // Damage is svk's 50 with both barrel upgrades, 50 + 4 + 6 = 60, which beats the 55 of
  // "retired". That rifle still counts for ammo, 9, though it is disabled. Negative zooms never
  // raise the maximum above 0.
  EXPECT_EQ(std::tuple(best.damage, best.ammo, best.zoom, best.rateOfFire), std::tuple(60, 9, 0, 0.5f));
  const auto levels = InventoryMaxValuesCalculator::CalculateComponentLevel(Catalogue().RifleItemDataArray,
                                                                            Inventory().ActiveRifleData());
  // The barrel at level 1 counts for damage and also for rateOfFire, which appears in the
  // catalogue's upgrade but not in the account's. The component "unknown" is not in the catalogue,
  // so its zoom at level 3 adds nothing.
  EXPECT_EQ(std::tuple(levels->damage, levels->rateOfFire, levels->zoom), std::tuple(1, 1.0f, 0));
}

TEST_F(InventoryModel, PushesChangeOnlyTheItemThatTheyName) {
  // This reference is taken before the pushes, so the checks below also require that an update
  // alters the existing object in place.
  const Ref<UserRifleData> svk = Inventory().ActiveRifleData();
  // Both updates name rifle 2, so the add-on and the camouflage of rifle 1 must stay.
  Push("crud_user_rifle_addon_installed", R"({"update": {"id": 11, "userRifleId": 2, "addon": {"name": "x"}}})");
  Push("crud_user_rifle_camo_installed", R"({"update": {"id": 21, "userRifleId": 2, "camo": {"name": "x"}}})");
  EXPECT_EQ(AddonNameOf(svk), "oil");
  EXPECT_EQ(CamouflageNameOf(svk), "forest");

  Push("crud_user_rifle_addon_installed", R"({"update": {"id": 10, "userRifleId": 1, "remainCount": 2}})");
  Push("crud_user_rifle_camo_installed", R"({"update": {"id": 20, "userRifleId": 1, "remainCount": 4},
                                             "create": {"userRifleId": 2, "camo": {"name": "desert"}}})");
  EXPECT_EQ(svk->installedAddon->remainCount, 2);
  EXPECT_EQ(svk->installedCamo->remainCount, 4);
  // The update did not mention consumable, so the field keeps the value that came with the
  // account.
  EXPECT_TRUE(svk->installedCamo->consumable);
  EXPECT_EQ(CamouflageNameOf(Inventory().GetRifleOutputData("kestrel")), "desert");

  // The account came without a list of armour.
  Push("crud_user_armor", R"({"create": {"id": 3, "armor": {"name": "scout"}}})");
  // The push has to start the list itself; the active name "scout" then finds the new item.
  EXPECT_EQ(Inventory().ActiveArmorData()->id, 3);
}

TEST_F(InventoryModel, ADeliveryCountsDownFromItsLatestPush) {
  using Badge = InventoryIndicatorUpdateIsReady;
  int announced = 0;
  Inventory().OnUpdateInventory.Subscribe([&] { ++announced; });
  Push("crud_user_rifle_component_delivery",
       R"({"create": {"id": 7, "rifleName": "kestrel", "componentName": "barrel", "deliverVia": 100}})");
  WallClock::Advance(TimeSpan::FromSeconds(60));
  Push("crud_user_rifle_component_delivery", R"({"update": {"id": 7, "deliverVia": 40}})");
  // The 40 seconds count from the second push. Counted from the first, 60 seconds earlier, the
  // delivery would be long overdue and the badge below would show.
  EXPECT_EQ(Equipment<RifleKind>::Deliveries().First()->GetDeliverViaClient(), 40);
  EXPECT_FALSE(Badge::CheckRifle("kestrel"));

  WallClock::Advance(TimeSpan::FromSeconds(40));
  EXPECT_TRUE(Badge::CheckRifle("kestrel"));
  EXPECT_FALSE(Badge::CheckRifle("barrel")) << "That page is the equipped rifle's.";

  // An update for an unknown id is ignored and does not keep the delete in the same push from
  // working.
  Push("crud_user_rifle_component_delivery", R"({"update": {"id": 99}, "delete": 7})");
  EXPECT_TRUE(Equipment<RifleKind>::Deliveries().empty());
  // Three pushes make three announcements, although the last one carried two changes.
  EXPECT_EQ(announced, 3);
}

TEST_F(InventoryModel, AnInsigniaUnlocksOnlyWhileItIsHeld) {
  EXPECT_EQ(InventoryUtils::PlayerRankIndex(), 1);
  EXPECT_TRUE(InventoryUtils::CheckIsContainsInsignia(""));
  EXPECT_FALSE(InventoryUtils::CheckIsContainsInsignia("cup"));

  // "medal" has no count and so is not held. "cup" is held through the entry "CUP", so the check
  // ignores case and does not stop at the first entry that matches.
  Services::Add(ServiceTemplates::CreateServiceByTypeDontDestroy<PreloadServerConstantsService>())->InsigniaInfos = {
      InsigniaInfo{.id = "medal"}, InsigniaInfo{.id = "cup"}, InsigniaInfo{.id = "CUP", .count = 1}};
  EXPECT_FALSE(InventoryUtils::CheckIsContainsInsignia("medal"));
  EXPECT_TRUE(InventoryUtils::CheckIsContainsInsignia("cup"));
}

}  // namespace
}  // namespace tarvil::inventory
