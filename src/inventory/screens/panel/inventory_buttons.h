#pragma once

#include "engine/base/core/callback.h"
#include "engine/ui/text/text.h"
#include "ui/formatters/text_processors.h"

// The pieces of the inventory's action button.

namespace tarvil::inventory {

/// One of its looks.
class InventoryButtonBuy : public Component {
 public:
  void ShowButtonByText(const String& text);
  void SetInteractable(bool isInteractable);
  void OnPress() { OnPressButton(this); }

  /// Unset where an `InventoryBuyLabel` lies over the button.
  Handle<Text> labelButton;
  Callback<Handle<InventoryButtonBuy>> OnPressButton;

 private:
  void OnCreate() override;
};

/// Offers to install something that is used up, or tells how long it will last; and how many more are in stock.
class InventoryButtonRemainAndSetCount : public InventoryButtonBuy {
 public:
  void ShowText(int32_t remainUses, int32_t countSets, bool isInstall);

  Ref<ui::TextProcessorLocalize> localize;
  Handle<Text> labelCountSet;
};

/// A price with its currency, or a plain text.
class InventoryBuyLabel : public Component {
 public:
  void Show(bool isCanBuy, bool isCrystals);
  /// What the price is for.
  void SetVerb(const String& text);
  void UpdateTextPrice(const String& text) { labelPrice->SetText(text); }
  void ShowOnlyText(const String& text);
  void Hide() { sceneObject->Hide(); }

  /// Coloured by whether the player can pay.
  List<Handle<Graphic>> labels;
  Handle<Text> labelBuy;
  Handle<Text> labelPrice;
  Handle<SceneObject> moneyIcon;
  Handle<SceneObject> cristalIcon;
  Color labelColorCanBuy;
  Color labelColorCantBuy;

 private:
  void SwitchIcon(bool isCrystals);
  void ShowIn(Color color);
};

class InventoryLevelCount : public Component {
 public:
  void SetLevel(int32_t level);
  void Hide() { sceneObject->Hide(); }

  Handle<Text> text;
};

}  // namespace tarvil::inventory
