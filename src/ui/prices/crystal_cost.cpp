/*
 * Compares a price with the player's crystal balance and raises signals when an answer changes. A
 * new price from SetValue and a new balance from OnAccountInfo both end in UpdateState, which
 * keeps the last answers in two optionals. The button does no comparing of its own: a press reads
 * the label's last answer.
 */
#include "ui/prices/crystal_cost.h"

#include "core/game_state/game_info.h"
#include "core/game_state/update_events_from_server.h"
#include "network/stats/stats_names.h"

namespace tarvil::ui {

TARVIL_REFLECT(CrystalCostLabel, Component) {
  TARVIL_FIELDS(onValueChange, onFreeChange, onFree, onNotFree, onEnoughChange, onEnoughFunds, onNotEnoughFunds);
  TARVIL_METHODS(SetValue, UpdateState);
  TARVIL_PROPERTIES(Value);
}

TARVIL_REFLECT(CrystalCostButton, Component) {
  TARVIL_FIELDS(crystalCostLabel, onEnoughFunds, onNotEnoughFunds);
  TARVIL_METHODS(OnClick);
}

void CrystalCostLabel::SetValue(int32_t price) {
  if (price == value) return;
  value = price;
  onValueChange.Invoke(price);
  UpdateState();
}

void CrystalCostLabel::UpdateState() {
  // An unset isFree equals neither true nor false, so the first call raises a signal either way. A
  // label still at price -1 with 0 crystals comes out both free and affordable.
  if (const bool free = value <= 0; isFree != free) {
    isFree = free;
    (free ? onFree : onNotFree).Invoke();
    onFreeChange.Invoke(free);
  }
  if (const bool affordable = availableCrystals >= value; enough != affordable) {
    enough = affordable;
    (affordable ? onEnoughFunds : onNotEnoughFunds).Invoke();
    onEnoughChange.Invoke(affordable);
  }
}

void CrystalCostLabel::OnEnable() {
  subscriptions += UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &CrystalCostLabel::OnAccountInfo);
  if (const auto account = GameInfo::Get().AccountInfo) OnAccountInfo(account);
}

void CrystalCostLabel::OnAccountInfo(const Ref<AccountInfo>& account) {
  // Missing stats count as a balance of 0.
  availableCrystals = account->stats ? account->stats->GetInt(StatsNames::iCrystals).value_or(0) : 0;
  UpdateState();
}

void CrystalCostButton::OnClick() {
  (crystalCostLabel && crystalCostLabel->EnoughtFunds() ? onEnoughFunds : onNotEnoughFunds).Invoke();
}

}  // namespace tarvil::ui
