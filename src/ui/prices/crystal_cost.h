#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "network/records/player/account.h"

namespace tarvil::ui {

/// A price in crystals. It tells when it becomes free or not, and when the player comes to afford it or not.
class CrystalCostLabel : public Component {
 public:
  int32_t GetValue() const { return value; }
  void SetValue(int32_t price);
  bool EnoughtFunds() const { return enough.value_or(false); }
  bool IsFree() const { return isFree.value_or(false); }
  void UpdateState();

  SignalInt onValueChange;
  SignalBool onFreeChange;
  Signal<> onFree;
  Signal<> onNotFree;
  SignalBool onEnoughChange;
  Signal<> onEnoughFunds;
  Signal<> onNotEnoughFunds;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnAccountInfo(const Ref<AccountInfo>& account);

  std::optional<bool> enough;
  std::optional<bool> isFree;
  int32_t value = -1;
  int32_t availableCrystals = 0;
  Subscriptions subscriptions;
};

/// Sends a press one way when the player can pay its label's price, and another way when not.
class CrystalCostButton : public Component {
 public:
  void OnClick();

  Handle<CrystalCostLabel> crystalCostLabel;
  Signal<> onEnoughFunds;
  Signal<> onNotEnoughFunds;
};

}  // namespace tarvil::ui
