#pragma once

#include "inventory/screens/panel/inventory_button_main.h"
#include "inventory/screens/panel/inventory_smart_panel.h"
#include "inventory/screens/stats/inventory_stats_ui.h"

namespace tarvil::inventory {

/// Tells about whatever is in focus, and offers one action on it. The view that is open listens to its presses.
class InventoryTabUi : public Component {
 public:
  /// A view answers the presses of the buttons that it shows; any other is an error.
  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnPressButtonBuy() { NotImplemented(); }
    virtual void OnPressButtonEquip() { NotImplemented(); }
    virtual void OnSwitchToUpdate() { NotImplemented(); }
    virtual void OnSwitchToCamouflage() { NotImplemented(); }
    virtual void OnSwitchToAdditions() { NotImplemented(); }
    virtual void OnPressPreviousButton() { NotImplemented(); }
    virtual void OnPressNextButton() { NotImplemented(); }
    virtual void OnPressButtonClaimUpdate() { NotImplemented(); }
    virtual void OnPressButtonBuyoutUpdate() { NotImplemented(); }
    virtual void OnPressRemainAndSetCount() { NotImplemented(); }

   private:
    [[noreturn]] static void NotImplemented();
  };

  void SetListener(Handle<IListener> view) { listener = std::move(view); }
  bool IsListener(const Handle<IListener>& view) const { return listener == view; }
  void HideAll();
  void HideAllControlsButtons(bool andSmartPanel);
  void HideTextDescription() { textDescription->Hide(); }

  // The texts.
  void SetName(const String& text);
  static String GetNameByInventoryLocalization(const String& text);
  void SetNameByInventoryLocalization(const String& text) { SetName(GetNameByInventoryLocalization(text)); }
  /// A rifle's or an armour's name with its modification, and under it a rifle's rating factor.
  void SetModNameByInventoryLocalization(const String& itemName);
  void SetLevelUpdate(int32_t level) { levelLabel->SetLevel(level); }
  void ShowTextStatsFromObject(Instance record) { textDescription->SetLocalizeStatsText(record); }

  // The states of the action button.
  /// What stands between the player and an item that is for sale: an insignia, a rank, or only its price.
  void ShowOffer(const AbstractItemData& item);
  void ShowEquipButton();
  /// In gold when it has a price in gold.
  void ShowPriceAndButtonBuy(const IPrice auto& price, bool showNumberIsZero) {
    const int32_t gold = price.GetBuyingToGold().value_or(0);
    const int32_t crystals = std::max(price.GetBuyingToCrystals().value_or(0), 0);
    ShowPriceAndButtonBuy(gold > 0 ? gold : crystals, gold <= 0, showNumberIsZero);
  }
  void ShowPriceAndButtonBuy(int32_t price, bool isCrystals, bool showNumberIsZero);
  void ShowWaitDeliveryUpdate(int32_t remainTimeSec, int32_t price, bool isCrystals, bool showNumberIsZero);
  void ShowRemainAndSetCountButton(int32_t remainUses, int32_t countSets, bool isInstall);
  void ShowYouNeedLevel(int32_t level) { buttonMain->ShowYouNeedLevel(level); }
  void ShowYouNeedInsignia(const String& insigniaName) { buttonMain->ShowYouNeedInsignia(insigniaName); }
  void ShowButtonUsing();
  void ShowCountUsingText(int32_t level);
  void ShowClaimUpdateButton();
  void ShowIsMaxButton();
  void SetPriceText(const String& text) { buttonMain->ShowTextLabel(text); }
  double GetTimerSeconds() const { return buttonMain->GetCurrentRemainTime(); }

  // Presses, handed on to the listener.
  void OnPressButtonBuy() { Tell(&IListener::OnPressButtonBuy); }
  void OnPressButtonEquip() { Tell(&IListener::OnPressButtonEquip); }
  void OnPressNextButton() { Tell(&IListener::OnPressNextButton); }
  void OnPressPreviousButton() { Tell(&IListener::OnPressPreviousButton); }
  void OnSwitchToUpdate() { Tell(&IListener::OnSwitchToUpdate); }
  void OnSwitchToSkin() { Tell(&IListener::OnSwitchToCamouflage); }
  void OnSwitchToAdditions() { Tell(&IListener::OnSwitchToAdditions); }
  void OnPressRemainAndSetCount() { Tell(&IListener::OnPressRemainAndSetCount); }
  void OnPressButtonClaimUpdate();
  void OnPressButtonBuyoutUpdate();
  void OnPressTabSwitch(int32_t index);

  Handle<InventoryLockLabelWithImage> lockLabelWithImage;
  Handle<InventoryButtonMain> buttonMain;
  Handle<InventoryTextStats> textDescription;
  Handle<Text> nameLabel;
  Handle<InventoryLevelCount> levelLabel;
  Handle<InventorySmartPanel> smartPanel;
  Ref<ui::TextProcessorLocalize> thingNameLocalized;
  LString thingKoeffLocalized;

 private:
  using Press = void (InventoryTabUi::*)();

  void Tell(void (IListener::*press)());
  /// Clears the button for a new state, in which a press does that.
  void Offer(Press press);
  void OfferText(const String& text, Press press);

  Handle<IListener> listener;
};

}  // namespace tarvil::inventory
