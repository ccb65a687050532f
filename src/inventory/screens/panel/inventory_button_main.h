#pragma once

#include "engine/base/time/date_time.h"
#include "inventory/screens/panel/inventory_buttons.h"
#include "inventory/screens/panel/inventory_lock_label_with_image.h"

namespace tarvil::inventory {

/// The inventory's one action button. It shows one of its looks at a time, or a lock in their place.
class InventoryButtonMain : public Component {
 public:
  void ShowTextLabel(const String& text);
  /// What the player has already: a state rather than an offer, so it has a look of its own.
  void ShowUsing();
  /// It can be pressed also when the player cannot pay: the server has the last word.
  void ShowPrice(int32_t price, bool isCrystals, bool showNumberIsZero);
  /// The price of not waiting for a delivery.
  void ShowDelivery(int32_t price, bool isCrystals, bool showNumberIsZero);
  void ShowRemainAndSetCountButton(int32_t remainUses, int32_t countSets, bool isInstall);
  void ShowButtonCountBattles(int32_t count);
  void ShowYouNeedLevel(int32_t rank) { ShowLock()->ShowYouNeedRank(rank); }
  void ShowYouNeedInsignia(const String& insigniaName) { ShowLock()->ShowYouNeedInsignia(insigniaName); }
  void SetButtonInteractable(bool isInteractable);

  void ShowTimer(int32_t remainTimeSec);
  double GetCurrentRemainTime() const;
  /// The price label and the countdown.
  void HideAll();

  Callback<> onPressEvent;
  Handle<Text> timerLabel;
  Handle<InventoryBuyLabel> buttonLabel;
  Handle<InventoryLockLabelWithImage> inventoryLockLabelWithImage;
  Handle<InventoryButtonBuy> buttonDefault;
  Handle<InventoryButtonBuy> buttonBuyToMoney;
  Handle<InventoryButtonBuy> buttonBuyToCrystals;
  Handle<InventoryButtonBuy> buttonCountBattles;
  Handle<InventoryButtonBuy> buttonRemain;
  Handle<InventoryButtonRemainAndSetCount> buttonRemainAndSetCountButton;
  Handle<InventoryButtonBuy> buttonUsing;

 private:
  void OnUpdate() override;
  void ConnectButton(const String& text, const Handle<InventoryButtonBuy>& button);
  void DisableAllButtons();
  Handle<InventoryLockLabelWithImage> ShowLock();
  void RefreshTimeLabel();
  void OnPress() const { onPressEvent(); }

  int32_t remainTime = 0;
  DateTime startTimerTime = DateTime::Now();
  float currentTimerDelay = 0;
  Handle<InventoryButtonBuy> currentButton;
};

}  // namespace tarvil::inventory
