/*
 * Drives the inventory as a player would: browsing, buying, equipping, upgrading, setting up smart
 * modules and fitting camouflages and additions, for the rifle and then for the armour. Several
 * tests then restart both the game and the server and look again, so that what was merely held in
 * memory cannot pass. Sent events are mostly compared as a subset, since others may lie among
 * them. The last tests turn to a purchase without enough gold, a catalogue that fails to load, and
 * Russian on a squarish screen.
 */
#include "core/game_state/game_info.h"
#include "core/localization/localization.h"
#include "engine/assets/terms.h"
#include "journeys/inventory_journey.h"
#include "network/client/network_controller.h"
#include "network/protocol/cheat_api.h"

namespace tarvil::inventory {
namespace {

using testing::Contains;
using testing::Eq;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::MatchesRegex;

/// Events that may also be told by a pattern.
using Told = std::vector<testing::Matcher<std::string>>;

TEST_F(InventoryJourney, BrowsesBuysAndEquipsARifleAndAnArmour) {
  SignUp();
  const Handle<SceneObject> turntable = Viewer().modelRotatorSwipeDrag->sceneObject;
  // Taken before the inventory opens, because the drag below turns him and the menu must bring
  // this rotation back.
  const Quaternion facing = turntable->GetLocalRotation();
  Open();
  WaitForLabel("damage/Texts/Value", "60/160");
  EXPECT_FALSE(Driver::Sees("Action")) << "What is equipped offers nothing.";
  Look("rifles");

  {
    // The braces end the watch, and with it its frame listener, before other equipment is tried
    // on. The limit is loose because the size of the turn depends on frame times.
    const TurnWatch watch(Viewer().rootModel);
    player->Drag("InventoryScreen/TurnArea", {100, 0});
    EXPECT_LT(watch.Turned(), -10) << "A drag to the right turns him to his left.";
  }

  Focus("tundra", "TUNDRA");
  WaitForRifle("tundra");
  WaitForLabel("damage/Texts/Value", "95/160");
  Look("rifle_locked");
  player->Tap("Action/Lock");
  // The rank's name is looked up by its index, so the check follows the localized text.
  player->WaitForText("available at the rank of " + Localization::GetRankByIndex(8).str());
  Look("rank_window");
  player->Tap("NeedRankWindow/Frame/Close");

  Focus("kestrel", "KESTREL");
  WaitForLabel("Price/Amount", "2500");
  Look("rifle_for_sale");
  player->Tap("BuyForGold");
  // Buying does not equip. Confirm is a second step, which is why both a buy and an equip event
  // are expected at the end.
  player->Tap("Action/Confirm");
  player->WaitUntil([] { return Inventory().ActiveRifleName() == "kestrel"; }, "equipping the rifle");

  player->Tap("Tabs/Armor");
  // The light swings round over some frames, so its angles are polled and not read once.
  player->WaitUntil([] { return RoomLightFaces({52, -30, 0}); }, "the room's light swinging round");
  Focus("bastion", "BASTION");
  player->Wait("Action/Lock");
  Focus("ranger", "RANGER");
  WaitUntilWorn("head_ranger");
  WaitForLabel("health/Texts/Value", "125/240");
  Look("armour");
  player->Tap("BuyForGold");
  player->Tap("Action/Confirm");
  player->WaitUntil([] { return Inventory().ActiveArmorName() == "ranger"; }, "equipping the armour");

  // What is only tried on does not follow him to the menu.
  Focus("warden", "WARDEN");
  WaitUntilWorn("head_warden");
  player->Tap("Back");
  WaitForMenu();
  WaitUntilWorn("head_ranger");
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped. A limit of 0.9999 lets through a difference of about 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(turntable->GetLocalRotation(), facing)), 0.9999f)
      << "Back in the menu he faces the player, however the inventory left him.";

  Restart();
  WaitUntilWorn("head_ranger");
  WaitForRifle("kestrel");
  // The kestrel cost 2500 and the ranger 2000, which leaves 3500. The tundra, the bastion and the
  // warden were only looked at and cost nothing.
  EXPECT_EQ(StatsTools::GetCurrentMoney(), 8000 - 2500 - 2000);
  EXPECT_THAT(SentEvents(),
              IsSupersetOf({"inventory_enter_to_gun_select", R"(inventory_buy_gun {"name":"kestrel"})",
                            R"(inventory_equip_gun {"name":"kestrel"})", "inventory_enter_to_armor_select",
                            R"(inventory_buy_armor {"name":"ranger"})", R"(inventory_equip_armor {"name":"ranger"})"}));
}

TEST_F(InventoryJourney, UpgradesAComponent) {
  SignUp();
  Open();
  player->Tap("Upgrades");
  WaitForLabel("damage/Texts/Gain", "+4");
  WaitForLabel("Price/Amount", "150");
  Look("upgrades");

  player->Tap("BuyForGold");
  player->Wait("Action/Countdown");
  Look("delivery");
  player->Tap("Entries/scope");
  player->Tap("BuyForGold");
  player->WaitForText("Only one upgrade");
  player->Tap("Question/Frame/Buttons/Center");
  // Just the barrel's order has reached the server, so the scope was refused before anything was
  // sent.
  EXPECT_EQ(Server().Requests("inventory.rifle.component.buy").size(), 1u);

  // The first is waited for.
  Server().Skip(20);
  player->Wait("barrel/Arrived");
  player->Tap("Entries/barrel");
  Look("arrived");
  // An upgrade that has arrived does nothing until it is confirmed. Then the gain of 4 promised
  // above turns 60 into 64.
  player->Tap("Action/Confirm");
  WaitForLabel("Level/Value", "1");
  WaitForLabel("damage/Texts/Value", "64/160");
  EXPECT_FALSE(Driver::Sees("barrel/Arrived"));

  // The second is bought out.
  player->Tap("Tabs/Armor");
  player->Tap("Upgrades");
  player->Tap("BuyForGold");
  player->Tap("BuyOut");
  player->Tap("Action/Confirm");
  WaitForLabel("health/Texts/Value", "108/240");
  Look("armour_upgrades");
  // The buy-out took one crystal of a newcomer's 300, the same price that its event gives below.
  EXPECT_EQ(StatsTools::GetCurrentCrystals(), 299);

  Restart();
  Open();
  WaitForLabel("damage/Texts/Value", "64/160");
  WaitForLabel("damage/Steps", "1");
  WaitForLabel("ItemName", "SVK V1 MOD 2");
  // Matchers are used here because the buy-out event carries the time that was left, which differs
  // from run to run; the pattern accepts any number there.
  EXPECT_THAT(SentEvents(),
              IsSupersetOf(Told{
                  Eq("inventory_switch_to_gun_update"),
                  Eq(R"(inventory_gun_update_buy {"nameItem":"svk","componentName":"barrel"})"),
                  Eq(R"(inventory_gun_update_install {"nameItem":"svk","componentName":"barrel"})"),
                  Eq("inventory_switch_to_armor_update"),
                  Eq(R"(inventory_armor_update_buy {"nameItem":"scout","componentName":"vest","nextLevelUpdate":"1"})"),
                  MatchesRegex(R"(inventory_armor_update_buyout \{"nameItem":"scout","componentName":"vest",)"
                               R"("nextLevelUpdate":"1","buyoutTimer":"[0-9.]+","buyoutCrystal":"1"\})"),
                  Eq(R"(inventory_armor_update_install {"nameItem":"scout","componentName":"vest"})")}));
}

TEST_F(InventoryJourney, BuysAndSetsUpSmartModules) {
  SignUp();
  Open();
  player->Tap("Upgrades");
  player->Tap("AboutSmart");
  player->WaitForText("level by level");
  player->Tap("Question/Frame/Buttons/Center");
  player->Tap("BuySmart");
  player->Tap("Entries/Smart");
  WaitForLabel("Price/Amount", "20");
  Look("smart");
  player->Tap("BuyForCrystals");
  WaitForLabel("Level/Value", "2");

  player->Tap("SetUpSmart");
  // Opens and closes the window untouched first, to show that closing sends a setup only when
  // something was changed.
  player->Tap("SmartWindow/Frame/Close");
  player->Tap("SetUpSmart");
  EXPECT_TRUE(Server().Requests("inventory.rifle.smart.setup").empty()) << "Nothing was changed.";
  // Each tap flips a switch: the pointer goes on and the hint goes off. The fire button is left
  // alone, so that after the restart it can show that untouched settings keep their value.
  player->Tap("TargetPointer");
  player->Tap("HintButton");
  EXPECT_THAT(Driver::Controls(), testing::Not(Contains(HasSubstr("AutoFire"))));
  Look("smart_rifle");
  player->Tap("SmartWindow/Frame/Close");

  player->Tap("Tabs/Armor");
  player->Tap("Upgrades");
  player->Tap("BuySmart");
  player->Tap("Entries/Smart");
  player->Tap("SetUpSmart");
  player->Wait("ZoomSlider");
  player->Drag("ZoomSlider", {300, 0});
  WaitForLabel("ZoomValue", "6");
  Look("smart_armour");
  player->Tap("SmartWindow/Frame/Close");
  // The label already shows 6 while the window is open, so the model is polled instead. Restarting
  // before the setup is saved could lose it.
  player->WaitUntil([] { return Equipment<ArmorKind>::SmartSetup(Inventory().ActiveArmorData())->zoom == 6; },
                    "saving");

  Restart();
  Open();
  player->Tap("Upgrades");
  player->Tap("Entries/Smart");
  player->Tap("SetUpSmart");
  EXPECT_TRUE(IsOn("TargetPointer"));
  EXPECT_FALSE(IsOn("HintButton"));
  EXPECT_TRUE(IsOn("FireButton"));
  EXPECT_THAT(SentEvents(), IsSupersetOf({R"(inventory_gun_buy_smart_first {"nameItem":"svk"})",
                                          R"(inventory_gun_buy_smart_update {"nameItem":"svk","nextLevel":"2"})",
                                          R"(inventory_open_gun_smart_window {"nameItem":"svk"})",
                                          R"(inventory_armor_buy_smart_first {"nameItem":"scout"})",
                                          R"(inventory_open_armor_smart_window {"nameItem":"scout"})"}));
}

TEST_F(InventoryJourney, PreviewsAndInstallsCamouflagesAndAdditions) {
  SignUp();
  Open();
  player->Tap("Camouflage");
  // The installed finish is a state to read, not an offer to press.
  WaitForLabel("Action/InUse/Mark/Label", "In use");
  EXPECT_FALSE(Driver::Sees("Action/Confirm"));
  Focus("Lava", "LAVA");
  WaitForPattern("Furniture", "Lava");
  player->Wait("Lock/NeedInsignia");
  // The lock can be pressed, and explains which insignia is wanted; the Lava itself was still
  // previewed on the rifle.
  player->Tap("Action/Lock");
  player->WaitForText("who hold the insignia");
  Look("insignia_window");
  player->Tap("NeedRankWindow/Frame/Close");
  Focus("desert", "DESERT");
  // Held together by no-break spaces, so that a row of two bonuses wraps between them.
  player->WaitForText("Rate\u00A0of\u00A0fire\u00A0+50\u00A0in\u00A0battle");
  player->Tap("BuyForGold");
  // The purchase goes into stock first. Install then puts it on, and the label changes from a
  // stock of 1 to the 5 battles it lasts.
  WaitForLabel("Install/Shelf/Stock", "1");
  Look("camouflage_in_stock");
  player->Tap("Action/Install");
  WaitForLabel("Install/Label", "5 battles");

  player->Tap("Tabs/Armor");
  player->Tap("Camouflage");
  Focus("urban", "URBAN");
  WaitForPattern("body_scout_Chest", "urban");
  player->Tap("BuyForGold");
  player->Tap("Action/Install");
  WaitForLabel("Install/Label", "5 battles");

  player->Tap("Additions");
  // No entry has been tapped: the tab opens on the plate and previews it, so the purchase below is
  // of the plate.
  WaitUntilWorn("asset_plate");
  player->Tap("BuyForGold");
  player->Tap("Action/Install");
  WaitForLabel("Install/Label", "3 battles");
  Look("additions");
  Focus("stim", "STIMULANT");
  WaitUntilWorn("asset_stim");
  player->Tap("Back");
  WaitForMenu();
  WaitUntilWorn("asset_plate");
  // The stimulant was tried on but not bought, so leaving the inventory brings back the installed
  // plate.
  EXPECT_FALSE(Wears("asset_stim"));

  Restart();
  WaitForPattern("Furniture", "desert");
  WaitForPattern("body_scout_Chest", "urban");
  WaitUntilWorn("asset_plate");
  // No battle has been fought, so the counts are still the 5 and 3 battles shown at installation.
  // The rifle was given no addition and has no icon for one.
  WaitForLabel("RifleCamo/Count", "5 x");
  WaitForLabel("ArmorAddon/Count", "3 x");
  EXPECT_FALSE(Driver::Sees("RifleAddon"));
  Look("menu");
  EXPECT_THAT(SentEvents(),
              IsSupersetOf({"inventory_switch_to_gun_camouflage",
                            R"(inventory_gun_buy_camouflage {"nameItem":"svk","camouflageName":"desert"})",
                            R"(inventory_gun_equip_camouflage {"nameItem":"svk","camouflageName":"desert"})",
                            "inventory_switch_to_armor_camouflage",
                            R"(inventory_armor_buy_camouflage {"nameItem":"scout","camouflageName":"urban"})",
                            R"(inventory_armor_equip_camouflage {"nameItem":"scout","camouflageName":"urban"})",
                            "inventory_switch_to_armor_additions",
                            R"(inventory_armor_buy_additions {"nameItem":"scout","additionName":"plate"})",
                            R"(inventory_armor_equip_additions {"nameItem":"scout","additionName":"plate"})"}));
}

TEST_F(InventoryJourney, TooLittleGoldIsExplainedAndChangesNothing) {
  SignUp();
  Network().Send(ClientApi::cheat::moneySet, {.value = 100});
  // The purchase must meet a balance of 100 and not the 8000 of a newcomer, so the new figure is
  // waited for before the inventory opens.
  player->WaitUntil([] { return StatsTools::GetCurrentMoney() == 100; }, "losing the gold");
  Open();
  Focus("kestrel", "KESTREL");
  player->Tap("BuyForGold");
  player->WaitForText(Localization::GetErrorByNumber(110));
  Look("no_gold");
  player->Tap("Buttons/Center");

  // The offer comes back once the message is closed, with the rifle still not owned and the gold
  // untouched.
  player->Wait("BuyForGold");
  EXPECT_FALSE(Inventory().IsOwnedItem("kestrel"));
  EXPECT_EQ(StatsTools::GetCurrentMoney(), 100);
  EXPECT_THAT(SentEvents(), testing::Not(Contains(HasSubstr("inventory_buy_gun"))))
      << "A refused purchase is not told.";
}

TEST_F(InventoryJourney, ACatalogueThatFailsToLoadLeavesTheWayBackAndIsTriedAgain) {
  // With no limit on the number of times, the fault keeps answering requests for the rifles until
  // it is cleared, so both of the first two entries meet it.
  Server().AddFault({{"on", "model.rifles"}, {"do", "error"}, {"code", 500}});
  SignUp();
  player->Tap("Left/Inventory");
  player->Wait("Wait/Blocker");
  EXPECT_FALSE(Driver::Sees("InventoryScreen/Splash")) << "The first entry has no splash of its own.";
  player->Tap("Back");
  WaitForMenu();
  player->Tap("Left/Inventory");
  player->Wait("InventoryScreen/Splash");
  Look("splash");
  player->Tap("Back");
  WaitForMenu();
  Server().ClearFaults();
  // Succeeds only if the rifles are asked for again after the failures, since it waits for an
  // entry of the strip.
  Open();
  EXPECT_FALSE(Driver::Sees("InventoryScreen/Splash")) << "Opening the rifles takes it away.";
}

TEST_F(InventoryJourney, EverySectionIsInRussianOnASquarishScreen) {
  SignUp("Hawk", {.width = 1024, .height = 768});
  Terms::SetLanguage("Russian");
  Open();
  for (const std::string tab : {"Rifles", "Armor"}) {
    const bool isRifle = tab == "Rifles";
    player->Tap("Tabs/" + tab);
    // This entry is previewed and not bought. What follows applies to the equipped item, as the
    // svk in the event at the end shows.
    player->Tap(isRifle ? "Entries/goliath" : "Entries/ranger");
    Look("ru_" + tab);
    player->Tap("Upgrades");
    player->Tap("BuyForGold");
    // The buy-out button stands for a delivery under way, so the picture is not taken while the
    // purchase is still being made.
    player->Wait("BuyOut");
    Look("ru_upgrades_" + tab);
    player->Tap("BuySmart");
    player->Tap("Entries/Smart");
    player->Tap("SetUpSmart");
    Look("ru_smart_" + tab);
    player->Tap("SmartWindow/Frame/Close");
    player->Tap("Camouflage");
    // Both of these camouflages are locked for a newcomer, which brings the lock's text into the
    // picture.
    player->Tap(isRifle ? "Entries/Lava" : "Entries/snow");
    player->Wait("Action/Lock");
    Look("ru_camouflage_" + tab);
    player->Tap("Additions");
    player->Tap("BuyForGold");
    player->Wait("Action/Install");
    Look("ru_additions_" + tab);
  }
  EXPECT_THAT(
      SentEvents(),
      IsSupersetOf(Told{Eq("inventory_switch_to_gun_additions"),
                        MatchesRegex(R"(inventory_gun_buy_additions \{"nameItem":"svk","additionName":"[a-z_]+"\})")}));
}

}  // namespace
}  // namespace tarvil::inventory
