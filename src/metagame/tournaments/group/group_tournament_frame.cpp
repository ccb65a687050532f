/*
 * Shows the group tournament's summary and lets the group register. `UpdateFrame` rebuilds each
 * part from the service's current state, on enabling and at each `OnUpdateEvent`, while battle
 * table events refresh just the countdown. The parts keep no copy of the data and write to
 * separate widgets, so they can run repeatedly and in any order. The subscriptions last from
 * enabling to disabling.
 */
#include "metagame/tournaments/group/group_tournament_frame.h"

#include "battle/matchmaking/model/matchmaking_service.h"
#include "core/services/services.h"
#include "metagame/tournaments/group/group_battle.h"
#include "metagame/tournaments/model/tournament_group_service.h"

namespace tarvil::metagame {

TARVIL_REFLECT(ActiveInactiveLabel, Component) {
  TARVIL_FIELDS(labelText, activeLabel);
  TARVIL_METHODS(ShowActive, ShowInactive);
}

TARVIL_REFLECT(GroupTournamentContributionLabel, Component) { TARVIL_FIELDS(labelString); }

TARVIL_REFLECT(GroupTournamentFrame, Component) {
  TARVIL_FIELDS(nextBattleTimer, prizeLabel, whoFirstRecordingToBattleLabel, lastPositionToBattle, lastWinnerToBattle,
                rootButtonEnterActive, rootButtonEnterInactive, groupTournamentContributionLabel);
  TARVIL_METHODS(OnRegistrationToServer, UpdateFrame);
}

void ActiveInactiveLabel::ShowActive(const String& text) {
  activeLabel.Invoke(true);
  // A null text goes out as "", so the text bindings are not handed null from here.
  labelText.Invoke(text.IsNull() ? String("") : text);
}

void GroupTournamentContributionLabel::OnEnable() {
  subscriptions += GroupTournaments().OnUpdateInfoData.Subscribe(this, &GroupTournamentContributionLabel::Show);
  // What the service already holds is shown at once, without waiting for the next update.
  Show(GroupTournaments().InfoData);
}

void GroupTournamentContributionLabel::Show(const Ref<GroupTournamentInfoData>& info) {
  if (info) labelString.Invoke(fmt::to_string(info->crystalsCost));
}

void GroupTournamentFrame::OnEnable() {
  subscriptions += GroupTournaments().OnUpdateEvent.Subscribe(this, &GroupTournamentFrame::UpdateFrame);
  // The countdown is the battle's while there is one, and a battle opens, starts and ends with no push of the
  // tournament's: without these it would count on from the last state it saw, to a zero while the battle still runs.
  auto& battles = Services::Get<battle::MatchmakingService>()->BattleTable();
  subscriptions += battles.OnCreate().Subscribe(this, &GroupTournamentFrame::UpdateCountdown);
  subscriptions += battles.OnMerge().Subscribe(this, &GroupTournamentFrame::UpdateCountdown);
  subscriptions += battles.OnDelete().Subscribe(this, &GroupTournamentFrame::UpdateCountdown);
  UpdateFrame();
}

// Registers in the tournament that is open for registration; with none open it does nothing. The
// price and `rootButtonEnterActive` are hidden while the reply is awaited. After a refusal
// `UpdateButtons` sets them again from the service's state.
Task<> GroupTournamentFrame::Register() {
  const auto open = GroupTournaments().Tournament.GetTournamentByType(TournamentState::registration);
  if (!open) co_return;
  groupTournamentContributionLabel->sceneObject->Hide();
  rootButtonEnterActive->Hide();
  // The frame can go away during the wait, so this handle is tested before a member is used again.
  const Handle<GroupTournamentFrame> alive = this;
  const auto reply = co_await TournamentGroupService::StartTournamentById(open->id);
  // No push follows a refusal, and the frame would be left without a button.
  if (alive && reply.HasError()) UpdateButtons();
}

void GroupTournamentFrame::UpdateFrame() {
  UpdateButtons();
  UpdateCountdown();
  UpdatePrize();
  UpdateRegistrant();
  UpdateLastPosition();
  UpdateLastWinner();
}

// Before registration the price shows; once registered, `rootButtonEnterInactive` shows until the
// group's tournament is going, and then `rootButtonEnterActive`.
void GroupTournamentFrame::UpdateButtons() {
  const bool isRegistered = GroupTournaments().IamRegisteredInTournament();
  const bool hasStarted = GroupTournaments().GetMyGoingTournament() != nullptr;
  rootButtonEnterActive->SetActive(hasStarted);
  rootButtonEnterInactive->SetActive(isRegistered && !hasStarted);
  groupTournamentContributionLabel->sceneObject->SetActive(!isRegistered);
}

// With no battle, or an expired one, the timer runs to the next battle; with an open one, to that
// battle's start or end. In any other state, or when an open battle gives no time, the timer is
// left as it is.
void GroupTournamentFrame::UpdateCountdown() {
  const auto battle = FindGroupTournamentBattle();
  if (!battle || battle->IsInState(battle::BattleState::expired)) {
    nextBattleTimer->SetTimerAndStart(GroupTournaments().GetTimeNextBattle());
  } else if (IsOpenBattle(battle)) {
    // The test asks whether a value is there, so 0 seconds still sets the timer.
    if (const auto seconds = SecondsLeftOf(*battle)) nextBattleTimer->SetTimerAndStart(*seconds);
  }
}

void GroupTournamentFrame::UpdatePrize() {
  const int32_t prize = GroupTournaments().GetPrize();
  if (prize <= 0) return prizeLabel->ShowInactive();
  prizeLabel->ShowActive(fmt::to_string(prize));
}

void GroupTournamentFrame::UpdateRegistrant() {
  const auto participant = GroupTournaments().GetActiveParticipant();
  // A participant can come without `registerUser`, so both are tested before the user is read.
  if (!participant || !participant->registerUser) return whoFirstRecordingToBattleLabel->ShowInactive();
  const ShortUserInfo& user = *participant->registerUser;
  const String groupName = user.group ? user.group->name : String();
  // Nickname "fox" in group "Wolves" reads "[Wolves]fox".
  whoFirstRecordingToBattleLabel->ShowActive(fmt::format("[{}]{}", groupName, user.nickname));
}

void GroupTournamentFrame::UpdateLastPosition() {
  const auto& result = GroupTournaments().Result;
  if (!result) return lastPositionToBattle->ShowInactive();
  lastPositionToBattle->ShowActive(fmt::to_string(result->position));
}

void GroupTournamentFrame::UpdateLastWinner() {
  const auto& previous = GroupTournaments().PreviousResult;
  // A previous result can come without a winner, and then there is no name to show.
  if (!previous || !previous->winner) return lastWinnerToBattle->ShowInactive();
  lastWinnerToBattle->ShowActive(previous->winner->name);
}

}  // namespace tarvil::metagame
