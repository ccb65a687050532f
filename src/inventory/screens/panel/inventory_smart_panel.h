#pragma once

#include "engine/base/core/callback.h"
#include "engine/scene/signal.h"
#include "engine/ui/text/text.h"

namespace tarvil::inventory {

/// Offers an item's first smart module, or leads to the settings of those it has.
class InventorySmartPanel : public Component {
 public:
  void SetPriceBuySmart(int32_t crystals);
  void ShowButtonConfigSmart() { ShowWithButton(false); }
  void ShowPanel() { sceneObject->Show(); }
  void HidePanel() { sceneObject->Hide(); }

  void PressButtonBuy() const { OnPressButtonBuy(); }
  void PressButtonShowSmartConfig() const { OnPressButtonShowSmartConfig(); }
  void PressSmartInfo() const { OnPressSmartInfo(); }

  Handle<SceneObject> buttonBuySmart;
  Handle<SceneObject> buttonShowWindowSmartConfig;
  Handle<Text> labelCountBuySmartCrystals;
  Callback<> OnPressButtonBuy;
  Callback<> OnPressButtonShowSmartConfig;
  Callback<> OnPressSmartInfo;

 private:
  void ShowWithButton(bool isBuy);
};

/// A button that passes its press on to whoever the scene names.
class InventoryShowSmartButton : public Component {
 public:
  void OnPress() const { OnPressButton.Invoke(); }

  Signal<> OnPressButton;
};

}  // namespace tarvil::inventory
