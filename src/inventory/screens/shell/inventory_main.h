#pragma once

#include "engine/ui/controls/button.h"
#include "inventory/screens/tabs/inventory_item_tabs.h"
#include "ui/scenes/preload_scene_base.h"
#include "ui/scenes/scene_buttons.h"

namespace tarvil::inventory {

/// The root of the inventory screen. It loads what the screen needs, opens the rifles, and from then on hands the
/// screen's buttons to the tab that is open.
class InventoryMain : public ui::PreloadSceneBase {
 public:
  enum class CurrentSelector : int32_t { Update, Skin, Additions, ThingSelect };

  void OnEnterPreloadScene() override;
  void OnExitPreloadScene() override;

  // The two bars, by index. Ignored until the catalogue has loaded.
  void OnSwitchTab(int32_t index);
  void OnPressAdditionButtons(int32_t tab);

  void OnSwitchToRifles() { SwitchTab(rifleTabInfo, armorTabInfo); }
  void OnSwitchToArmor() { SwitchTab(armorTabInfo, rifleTabInfo); }
  void OnSwitchToUpdate();
  void OnSwitchToSkin();
  void OnSwitchToAdditions();
  /// Opens the open section anew; an error while none is.
  void OnSwitchCurrentAddition() { OnPressAdditionButtons(static_cast<int32_t>(currentAdditionSelect)); }
  void OnPressNext() { currentTab->OnPressNextButton(); }
  void OnPressPrevious() { currentTab->OnPressPreviousButton(); }
  void OnPressButtonBack();

  Handle<InventoryRifleTabInfo> rifleTabInfo;
  Handle<InventoryArmorTabInfo> armorTabInfo;
  /// May be unset.
  Handle<InventoryTabUi> inventoryTabUi;
  Handle<ui::SelectSceneLoader> sceneLoader;
  Handle<ui::WaitIndicator> waitIndicator;
  Handle<Button> buttonRifle;
  Handle<InventoryUiAnimator> inventoryUiAnimator;

 private:
  void AfterCreate() override;
  void OnEnterAccountScene();
  void ClearPanel();
  Task<> LoadAssets();
  Task<> InitModel();
  void SwitchTab(const Handle<BaseTabInfo>& opened, const Handle<BaseTabInfo>& closed);

  Handle<BaseTabInfo> currentTab;
  bool isInit = false;
  CurrentSelector currentAdditionSelect = CurrentSelector::ThingSelect;
};

}  // namespace tarvil::inventory
