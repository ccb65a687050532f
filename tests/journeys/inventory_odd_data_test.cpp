// Records that the stand-in never sends, and presses at bad moments. Each test edits the model in place.

#include "content/models/asset_bundle_cam_with_arms.h"
#include "engine/reflect/deep_copy.h"
#include "engine/ui/controls/button.h"
#include "inventory/screens/fittings/inventory_additions.h"
#include "inventory/screens/fittings/inventory_camouflage.h"
#include "inventory/screens/menu/main_menu_inventory_info.h"
#include "inventory/screens/tabs/base_tab_info.h"
#include "journeys/inventory_journey.h"
#include "support/find_components.h"
#include "support/log_capture.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::inventory {
namespace {

using testing::IsEmpty;

// Hands out the live constants by reference, so an edit shows when a tab is next filled. They must
// have been loaded first, which is why the tests sign up before calling it.
PreloadInventoryConstants& Catalogue() { return *Inventory().ServerConstants; }

/// Gives the camouflage pictures when the test says so.
struct SlowCamouflages : InventoryArmorCamouflage {
  // The task stays pending until the test sets a result on the source below, which holds up a
  // preview that awaits it.
  Task<Ref<content::StaffInfoConfig>> GetStaffInfoCollection() const override { return pictures.GetTask(); }

  TaskSource<Ref<content::StaffInfoConfig>> pictures;
};

TEST_F(InventoryJourney, MoreRiflesThanFitMakeAnEndlessRow) {
  SignUp();
  Open();
  const LogCapture log;
  Ref<RifleItemData> extra = DeepCopy(Catalogue().RifleItemDataArray.Last());
  Catalogue().RifleItemDataArray.Add(extra);
  player->Tap("Tabs/Rifles");

  player->Tap("Rightward");
  WaitForRifle("kestrel");
  Look("endless");
  // From svk the row goes right to kestrel and back. One more step left passes the row's start and
  // comes out at its end, on goliath.
  player->Tap("Leftward");
  WaitForRifle("svk");
  player->Tap("Leftward");
  WaitForRifle("goliath");
  WaitForLabel("ItemName", "GOLIATH");

  // A fill that has been overtaken does not focus its entry.
  player->Wait("Rightward");
  player->Wait("Tabs/Rifles")->GetComponent<Button>()->Click();
  // Calling Click on the components leaves out the driver's tap, so the upgrades can open while
  // the rifles' tab is still filling.
  player->Wait("Upgrades")->GetComponent<Button>()->Click();
  player->Wait("Entries/barrel");
  // The goliath was only previewed, so the upgrades return to the equipped svk, and 150 is the
  // price of its barrel.
  WaitForRifle("svk");
  WaitForLabel("Price/Amount", "150");
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(InventoryJourney, CopesWithWhatTheServerLeavesOut) {
  SignUp();
  Open();
  LogCapture log;

  // An equipped rifle that is no longer on offer.
  Catalogue().RifleItemDataArray.First()->rifle->enabled = false;
  player->Tap("Tabs/Rifles");
  player->WaitUntilGone("Entries/svk");
  // An absence cannot be waited for, so a short sleep gives a late frame or a late error time to
  // turn up.
  player->Sleep(0.1);
  EXPECT_FALSE(Driver::Sees("Plain/Frame"));
  EXPECT_THAT(log.Errors(), IsEmpty());

  // No camouflage on it.
  const auto installed = std::exchange(Inventory().ActiveRifleData()->installedCamo, nullptr);
  // The record was taken out for this section alone and is put back below, so that the additions
  // are tested with a camouflage in place.
  player->Tap("Camouflage");
  player->WaitForText("Installed camouflage == null");
  player->Tap("Buttons/Center");
  Focus("forest", "FOREST");
  player->Wait("BuyForGold");
  Inventory().ActiveRifleData()->installedCamo = installed;
  // Drops what the null camouflage may have logged, so that the next check of the log judges the
  // additions alone.
  log.Clear();

  // An addition without an icon, icons without an addition, and an installed record without its addition.
  Catalogue().RifleAddonDataArray = {RifleAddonData{{.name = "plate", .priceGold = 7}}};
  Inventory().ActiveRifleData()->installedAddon = UserRifleAddonInstalledData{.remainCount = 1};
  player->Tap("Additions");
  WaitForLabel("Price/Amount", "7");
  // The entry must still appear with its price of 7; only its picture is empty.
  EXPECT_FALSE(player->Wait("Entries/plate")->GetComponent<InfinityPanelItem>()->image->GetSprite());

  Catalogue().RifleAddonDataArray = {};
  // Tapping the tab that is already open fills it again, this time from the empty list.
  player->Tap("Additions");
  player->WaitUntilGone("Entries/plate");
  player->Sleep(0.2);
  EXPECT_FALSE(Driver::Sees("Action"));
  EXPECT_THAT(log.Errors(), IsEmpty());

  // Nothing equipped.
  Inventory().ActiveInventoryRifles->activeRifleName = nullptr;
  player->Tap("Upgrades");
  player->Tap("Entries/scope");
  EXPECT_FALSE(Driver::Sees("Action"));
  EXPECT_THAT(log.Errors(), testing::SizeIs(1)) << "Only the character cannot be rebuilt.";
}

TEST_F(InventoryJourney, TheMenuStripLeavesOutWhatTheServerLeavesOut) {
  SignUp();
  WaitForRifle("svk");
  // The model is edited in place, so switching the strip off and on is what makes it read the
  // records again.
  const auto redraw = [strip = The<MainMenuInventoryInfo>()] {
    strip->SetEnabled(false);
    strip->SetEnabled(true);
  };
  const LogCapture log;
  const Ref<UserArmorData> armor = Inventory().ActiveArmorData();
  armor->installedAddon = UserArmorAddonInstalledData{.addon = ArmorAddonData{{.name = "plate"}}, .remainCount = 2};
  // This record has a count of 4 but names no camouflage, and the icon must stay away in spite of
  // the count.
  armor->installedCamo = UserArmorCamoInstalledData{.remainCount = 4, .consumable = true};
  Inventory().ActiveInventoryRifles->activeRifleName = nullptr;

  redraw();
  WaitForLabel("ArmorAddon/Count", "2 x");
  for (const char* icon : {"ArmorCamo", "RifleAddon", "RifleCamo"}) EXPECT_FALSE(Driver::Sees(icon)) << icon;

  // The count is still 2, so the icon's going depends on the missing addition and not on the
  // number left.
  armor->installedAddon->addon = nullptr;
  redraw();
  player->Sleep(0.1);
  EXPECT_FALSE(Driver::Sees("ArmorAddon"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(InventoryJourney, ASmartLevelWithoutASetupOpensAllOffWithinTheRiflesZoom) {
  SignUp();
  Open();
  const Ref<UserArmorData> armor = Inventory().ActiveArmorData();
  Inventory().ArmorSmartList = UserArmorSmartList{
      .levelList = {UserArmorSmartLevelData{.itemArmor = UserArmorIdData{.id = armor->id}, .level = 3}}};
  // The slider's lowest value is 2, above this rifle's zoom of 1. The upper end must not fall
  // below the lower one, so minimum, value and maximum all come out as 2.
  Inventory().ActiveRifleData()->rifle->zoom = 1;
  player->Tap("Tabs/Armor");
  player->Tap("Upgrades");
  player->Tap("Entries/Smart");
  EXPECT_FALSE(Driver::Sees("Action")) << "There is no further level.";
  player->Tap("SetUpSmart");

  const auto slider = player->Wait("ZoomSlider")->GetComponent<Slider>();
  EXPECT_EQ(std::tuple(slider->GetMinValue(), slider->GetValue(), slider->GetMaxValue()), std::tuple(2, 2, 2));
  // One change is needed for closing the window to save anything. The request then carries the
  // whole setup, with the medkit as its one true flag.
  player->Tap("AutoMedkit");
  player->Tap("SmartWindow/Frame/Close");
  player->WaitUntil([&] { return !Server().Requests("inventory.armor.smart.setup").empty(); }, "saving");
  EXPECT_EQ(Server().Requests("inventory.armor.smart.setup").front(), Json::Parse(R"({"itemName": "scout", "setup": {
      "zoom": 2, "autoWarmMode": false, "autoUseOneShot": false, "autoUseMedkit": true, "autoUseHint": false}})"));
}

TEST_F(InventoryJourney, OfOverlappingPreviewsTheLastCountsAndTheCharacterStaysInView) {
  SignUp();
  Open();
  player->Tap("Tabs/Armor");
  player->Tap("Additions");
  WaitForLabel("ItemName", "PLATE");
  const auto additions = World::Current().FindComponent<InventoryArmorAdditions>();
  const auto tab = additions->GetComponent<BaseTabInfo>();
  const auto slow = tab->sceneObject->AddComponent<SlowCamouflages>();
  // Swaps in the layer that does not answer yet and keeps the real one, which is needed twice: to
  // be put back and to supply the pictures later.
  const auto prompt = std::exchange(tab->skinLayer, slow);
  // This preview has to reach the slow layer before the next line restores the real one. It then
  // hangs there while the stimulant is chosen.
  const Task<> older = additions->SetFocus("padding");
  tab->skinLayer = prompt;
  Focus("stim", "STIMULANT");
  // The older preview gets genuine pictures and can run to its end, so nothing but its being out
  // of date keeps the padding off the character.
  slow->pictures.SetResult(prompt->GetStaffInfoCollection().Result());
  player->WaitUntil([&] { return older.IsDone(); }, "the older preview");
  WaitForLabel("ItemName", "STIMULANT");
  EXPECT_FALSE(Wears("asset_padding"));

  CancellationSource source;
  const auto rifleChange = Viewer().SetGun("goliath", "original", source.Token());
  ASSERT_TRUE(rifleChange.IsRunning());
  // The result is read at once: a change asked for while another is running is already finished,
  // with false, and the goliath still arrives.
  EXPECT_FALSE(Viewer().SetGun("tundra", "original", source.Restart()).Result()) << "It is dropped.";
  WaitForRifle("goliath");

  Viewer().DestroyModel();
  const auto rebuild = Viewer().SetArmor("warden", "snow", source.Restart());
  ASSERT_TRUE(rebuild.IsRunning());
  // Cancelling in the middle of a rebuild must end the task and still leave the character's object
  // active, or the player would look at an empty stage.
  source.Cancel();
  player->WaitUntil([&] { return rebuild.IsDone(); }, "the cancelled load");
  EXPECT_TRUE(Viewer().cameraModel->IsActiveSelf());
}

TEST_F(InventoryJourney, TheBenchPutsEachRifleIntoTheArms) {
  SignUp();
  ui::Scenes().SetSceneFocus("ViewerBench");
  // One step back from where the bench starts wraps round to the last rifle.
  player->Tap("Bench/Previous");
  player->WaitUntil(
      [] {
        const auto arms = World::Current().FindComponent<content::AssetBundleCamWithArms>();
        return arms && arms->currentGunModel && arms->currentGunModel->nameModel == "goliath";
      },
      "the last rifle");
  WaitForLabel("Gain", "+15");
  Look("bench");

  // The other benches: the soldiers' bundles, and a second pair of arms with the rifle that it always takes.
  player->Tap("Soldiers/NextSoldier");
  player->Tap("Soldiers/Arms");
  player->WaitUntil(
      [] {
        // Two pairs of arms may exist by now and the first holds the goliath, so all of them are
        // searched; looking at a single one could miss the svk.
        return World::Current().FindComponents<content::AssetBundleCamWithArms>().Any(
            [](const auto& arms) { return arms->currentGunModel && arms->currentGunModel->nameModel == "svk"; });
      },
      "the second pair of arms");
}

}  // namespace
}  // namespace tarvil::inventory
