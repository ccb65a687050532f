/*
 * Runs the inventory screen from entry to exit. Entering waits for the lobby account, then loads
 * bundles, constants and the viewer's model, and ends by clicking the rifle button so that the tab
 * bar opens the first tab. From then on currentTab receives the section, paging and back buttons,
 * and currentAdditionSelect remembers the open section. isInit holds back the two bar handlers and
 * the tab clean-up on exit until the data is there.
 */
#include "inventory/screens/shell/inventory_main.h"

#include "content/bundles/load_model_from_asset_bundles.h"
#include "core/game_state/account_waiter.h"
#include "core/server_data/preload_server_constants_service.h"
#include "core/services/services.h"
#include "engine/base/core/log.h"

namespace tarvil::inventory {
namespace {

// Seconds before the spinner shows.
constexpr float kLoadSpinnerDelay = 3;
constexpr float kModelSpinnerDelay = 1;
constexpr float kNoTimeLimit = 0;

constexpr int32_t kRifleTab = 0;
constexpr int32_t kArmorTab = 1;

}  // namespace

TARVIL_REFLECT(InventoryMain, ui::PreloadSceneBase) {
  TARVIL_FIELDS(rifleTabInfo, armorTabInfo, inventoryTabUi, sceneLoader, waitIndicator, buttonRifle,
                inventoryUiAnimator);
  TARVIL_METHODS(OnSwitchTab, OnPressAdditionButtons, OnSwitchToRifles, OnSwitchToArmor, OnSwitchToUpdate,
                 OnSwitchToSkin, OnSwitchToAdditions, OnSwitchCurrentAddition, OnPressNext, OnPressPrevious,
                 OnPressButtonBack);
}

void InventoryMain::AfterCreate() {
  // Set before any tab opens, because back, next and previous use currentTab without testing it or
  // isInit.
  currentTab = rifleTabInfo;
  inventoryUiAnimator->ResetToStartButtons();
}

void InventoryMain::OnEnterPreloadScene() {
  AccountWaiter::AddWaiterOnce(ServerType::LobbyServer, {this, &InventoryMain::OnEnterAccountScene});
}

void InventoryMain::OnExitPreloadScene() {
  // Takes the same object and method as the adding did. Without it, an account that arrives late
  // would still call a screen that has been left.
  AccountWaiter::RemoveWaiter({this, &InventoryMain::OnEnterAccountScene});
  ClearPanel();
  if (!isInit) return;
  currentTab->DisableTab();
  // Other screens compare only the rifle and the armour, and would go on showing an addition that was just tried on.
  currentTab->inventoryAnimationSetModel->ReturnToServerModel();
}

void InventoryMain::OnEnterAccountScene() {
  inventoryUiAnimator->ResetToStartButtons();
  ClearPanel();
  // Not awaited: the load runs on by itself, so it has to check after its waits whether the screen
  // is still open.
  if (sceneObject->IsActiveInHierarchy()) LoadAssets();
}

void InventoryMain::ClearPanel() {
  if (!inventoryTabUi) return;
  inventoryTabUi->HideAll();
  inventoryTabUi->HideAllControlsButtons(true);
}

Task<> InventoryMain::LoadAssets() {
  using namespace content::bundle_names;
  {
    waitIndicator->Show(kLoadSpinnerDelay, kNoTimeLimit, true);
    // Also after a failure, so that the player can go back and try again.
    const ScopeGuard unblock([indicator = waitIndicator] {
      // The guard holds its own copy of the handle and needs nothing from the screen object. This
      // one call also ends the spinner that InitModel shows.
      if (indicator) indicator->Hide();
    });
    co_await content::LoadModelFromAssetBundles::PreloadAssetBundleAsync({kCommon, kHumanModels, kGun});
    co_await Services::Get<PreloadServerConstantsService>()->LoadDataFromServer();
    co_await Inventory().PreloadServerConstants();
    // Set once the constants are in but before the model: InitModel catches its own errors, so a
    // failed model still leaves the tabs usable. An exception from the waits above skips this
    // line.
    isInit = true;
    co_await InitModel();
  }
  // With everything at hand the load takes no frame, and the tab bar listens to its buttons only once it has started.
  co_await NextFrame();
  if (sceneObject->IsActiveInHierarchy()) buttonRifle->onClick.Invoke();
}

Task<> InventoryMain::InitModel() {
  waitIndicator->Show(kModelSpinnerDelay, kNoTimeLimit, true);
  try {
    rifleTabInfo->FocusItemName = Inventory().ActiveRifleName();
    armorTabInfo->FocusItemName = Inventory().ActiveArmorName();
    const Handle<ViewerCharacterModel> viewer = SharedViewModel::Instance()->GetViewerCharacterModel();
    co_await viewer->SetCurrentUserModel(!viewer->IsModelEqualsServer());
  } catch (...) {
    LogCurrentException();
  }
}

void InventoryMain::OnSwitchTab(int32_t index) {
  if (!isInit) return;
  inventoryUiAnimator->EnableAdditionsInteractable();
  inventoryUiAnimator->ShowDownPanel();
  if (index == kRifleTab) return OnSwitchToRifles();
  if (index == kArmorTab) return OnSwitchToArmor();
  Log::Error("No tab - {}", index);
}

void InventoryMain::SwitchTab(const Handle<BaseTabInfo>& opened, const Handle<BaseTabInfo>& closed) {
  closed->DisableTab();
  opened->EnableTab();
  inventoryUiAnimator->DisableAdditions();
  // ThingSelect stands for no open section, so OnSwitchCurrentAddition right after a tab change
  // passes 3 and ends in the exception of OnPressAdditionButtons.
  currentAdditionSelect = CurrentSelector::ThingSelect;
  currentTab = opened;
}

void InventoryMain::OnPressAdditionButtons(int32_t tab) {
  if (!isInit) return;
  inventoryUiAnimator->EnableAdditionsInteractable();
  // The number is cast unchecked: 0, 1 and 2 pick a section, while 3 and anything else fall to the
  // default.
  switch (static_cast<CurrentSelector>(tab)) {
    case CurrentSelector::Update:
      return OnSwitchToUpdate();
    case CurrentSelector::Skin:
      return OnSwitchToSkin();
    case CurrentSelector::Additions:
      return OnSwitchToAdditions();
    default:
      throw std::out_of_range(fmt::format("There is no section {}.", tab));
  }
}

void InventoryMain::OnSwitchToUpdate() {
  currentAdditionSelect = CurrentSelector::Update;
  currentTab->OnSwitchToUpdate();
}

void InventoryMain::OnSwitchToSkin() {
  currentAdditionSelect = CurrentSelector::Skin;
  currentTab->OnSwitchToCamouflage();
}

void InventoryMain::OnSwitchToAdditions() {
  currentAdditionSelect = CurrentSelector::Additions;
  currentTab->OnSwitchToAdditions();
}

void InventoryMain::OnPressButtonBack() {
  // The open tab is asked first, and the scene is left only when it returns false.
  if (!currentTab->OnPressButtonBack()) sceneLoader->OnLoadScene();
}

}  // namespace tarvil::inventory
