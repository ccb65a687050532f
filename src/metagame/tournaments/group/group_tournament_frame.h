#pragma once

#include "engine/async/task.h"
#include "network/records/metagame/tournaments.h"
#include "ui/bindings/uni_event.h"
#include "ui/timers/revers_timer_ui.h"

namespace tarvil::metagame {

/// A label that has either a text or nothing to say.
class ActiveInactiveLabel : public Component {
 public:
  void ShowActive(const String& text);
  void ShowInactive() { activeLabel.Invoke(false); }

  ui::UniEventString labelText;
  ui::UniEventBool activeLabel;
};

/// The entry price of the group tournament.
class GroupTournamentContributionLabel : public Component {
 public:
  SignalString labelString;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void Show(const Ref<GroupTournamentInfoData>& info);

  Subscriptions subscriptions;
};

/// The group tournament in mode selection: its prize, the countdown, the last result, and the way to register or enter.
class GroupTournamentFrame : public Component {
 public:
  void OnRegistrationToServer() { Register(); }
  void UpdateFrame();

  Handle<ui::ReversTimerUI> nextBattleTimer;
  Handle<ActiveInactiveLabel> prizeLabel, whoFirstRecordingToBattleLabel, lastPositionToBattle, lastWinnerToBattle;
  Handle<SceneObject> rootButtonEnterActive, rootButtonEnterInactive;
  Handle<GroupTournamentContributionLabel> groupTournamentContributionLabel;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  Task<> Register();

  void UpdateButtons();
  void UpdateCountdown();
  void UpdatePrize();
  void UpdateRegistrant();
  void UpdateLastPosition();
  void UpdateLastWinner();

  Subscriptions subscriptions;
};

}  // namespace tarvil::metagame
