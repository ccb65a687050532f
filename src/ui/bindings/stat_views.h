#pragma once

#include "engine/base/core/event.h"
#include "engine/ui/text/text.h"
#include "network/records/player/account.h"
#include "network/stats/stats_utils.h"
#include "ui/bindings/uni_event.h"

// Views of the signed-in player's stats. They follow the server's account updates while they are enabled.

namespace tarvil::ui {

/// Shows one stat through a chain: `TypedStatsUI: {statName: money, target: "ui/formats/number.Format | @.text"}`.
class TypedStatsUI : public Component {
 public:
  void DebugSetInt1() { target.Invoke(Value::Of(1)); }
  void DebugSetInt2() { target.Invoke(Value::Of(2)); }

  /// One of `TypedClientStats`.
  String statName;
  UniAction target;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnAccountInfo(const Ref<AccountInfo>& account) { OnStatsChange(account->stats); }
  void OnAccountInfoChange(const Ref<AccountInfoChanged>& change) { OnStatsChange(change->stats); }
  void OnStatsChange(const Ref<StatsCollection>& stats);

  Subscriptions subscriptions;
};

/// Raises the reputation needed for the next rank, then how much of it has been earned; 1 of 1 when unknown.
class NextLevelRpStatUI : public Component {
 public:
  UniEventLong onCurrentRankRpChanged;
  UniEventLong onMaxRankRpChanged;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void Refresh();

  Subscriptions subscriptions;
};

class BaseStatsUserSet : public Component {
 public:
  String statName;
  /// The names that `statName` is chosen from.
  List<String> statsNames = StatsUtils::GetStats();

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  virtual void OnUserInfoUpdate(const Ref<AccountInfo>& /*account*/) {}

  Subscriptions subscriptions;
};

/// Writes a stat into a label: `textSet`, or else its own. An empty or missing stat leaves the old text.
class StatsUserSetToText : public BaseStatsUserSet {
 public:
  Handle<Text> textSet;

 private:
  void OnCreate() override;
  void OnUserInfoUpdate(const Ref<AccountInfo>& account) override;
};

}  // namespace tarvil::ui
