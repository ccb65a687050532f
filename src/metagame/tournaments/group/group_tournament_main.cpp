/*
 * Runs the screen of a group tournament. `Refresh` redraws it on entry, at pushes of the
 * tournament service and the battle table, and when the countdown in `OnUpdate` runs out. It shows
 * either the going tournament or the end, and after that the timer, the leave button and the
 * notice, which depend on what the first step found. `currentTour`, `currentTimeUpdate` and
 * `isEndTournament` carry state from one refresh to the next; the first two are reset on entry,
 * the last on exit.
 */
#include "metagame/tournaments/group/group_tournament_main.h"

#include "battle/matchmaking/model/matchmaking_service.h"
#include "core/services/services.h"
#include "engine/async/time.h"
#include "metagame/tournaments/group/group_battle.h"

namespace tarvil::metagame {

TARVIL_REFLECT(GroupTournamentMain, ui::PreloadSceneBase) {
  TARVIL_FIELDS(groupTournamentUi, battleUuid, minTimeUpdateLastTour);
  TARVIL_METHODS(EnterBattleScene);
}

void GroupTournamentMain::OnEnterPreloadScene() {
  groupTournamentUi->SwitchButtonToBattle(false);

  const Callback<> refresh{this, &GroupTournamentMain::Refresh};
  auto& battles = Services::Get<battle::MatchmakingService>()->BattleTable();
  // If the screen is entered twice with no exit between, the old subscriptions would otherwise
  // refresh it a second time at each push.
  enabledSubscriptions.Clear();
  enabledSubscriptions += GroupTournaments().OnUpdateGroupTournament.Subscribe(refresh);
  enabledSubscriptions += GroupTournaments().OnUpdateTourData.Subscribe(refresh);
  enabledSubscriptions += GroupTournaments().OnResultData.Subscribe(refresh);
  enabledSubscriptions += battles.OnCreate().Subscribe(this, &GroupTournamentMain::Refresh);
  enabledSubscriptions += battles.OnMerge().Subscribe(this, &GroupTournamentMain::Refresh);

  currentTour = kNoTour;
  currentTimeUpdate = kNever;
  groupTournamentUi->ResetItems();
  ShowLastResult();
  Refresh();
  // A reconnect enters a hidden screen too, at a moment when the group's rows are still to come.
  if (!IsActiveAndEnabled()) OnExitPreloadScene();
}

void GroupTournamentMain::OnExitPreloadScene() {
  enabledSubscriptions.Clear();
  isEndTournament = false;
}

void GroupTournamentMain::EnterBattleScene() {
  if (!battleUuid.empty()) Services::Get<battle::MatchmakingService>()->JoinToBattle(battleUuid);
}

void GroupTournamentMain::OnUpdate() {
  currentTimeUpdate -= Time::Delta();
  if (currentTimeUpdate > 0) return;
  // Reset before `Refresh`, since `ShowGoing` may set a new countdown there that a later reset
  // would wipe out. `kNever` is so large that taking a frame's time from it does not change the
  // float.
  currentTimeUpdate = kNever;
  Refresh();
}

void GroupTournamentMain::Refresh() {
  if (const auto tournament = GroupTournaments().GetMyGoingTournament()) {
    ShowGoing(*tournament);
  } else {
    ShowEnd();
  }
  UpdateTimer();
  // Comes after the branch above, because `ShowCurrentTour` may have turned the battle button on,
  // and a group that is out gets the leave button instead.
  if (isEndTournament) groupTournamentUi->ShowButtonLeaveTournament();
  const auto& result = GroupTournaments().Result;
  const auto played = GroupTournaments().GetMyLastTournament();
  groupTournamentUi->ShowOver(isEndTournament, result ? std::optional(result->position) : std::nullopt,
                              played ? played->groupCountCurrent : 0);
}

void GroupTournamentMain::ShowEnd() {
  isEndTournament = true;
  groupTournamentUi->ResetItems();
  // Goes before `ListMatches`, whose own match, if there is one, then takes over the top item.
  ShowLastResult();
  ListMatches(GroupTournaments().lastMatchData);
}

void GroupTournamentMain::ShowGoing(const GroupTournamentData& tournament) {
  groupTournamentUi->SetTour(tournament.currentTour, tournament.tourCount);
  const auto tour = GroupTournaments().GetCurrentTour();
  if (!tour) {
    groupTournamentUi->ResetItems();
    groupTournamentUi->SwitchButtonToBattle(false);
    return;
  }

  const auto previous = GroupTournaments().GetTourByIndex(tournament.currentTour - 1);
  // A tour without a start date counts as starting in 0 seconds, so with the default limit of 2 it
  // is shown at once.
  const auto secondsToStart = static_cast<float>(tour->startDate ? tour->startDate->GetActualVia() : 0);
  if (!previous || secondsToStart < minTimeUpdateLastTour) {
    ShowCurrentTour(*tour);
  } else {
    // With 30 seconds to go and a limit of 2, the previous tour stays listed and a refresh is due
    // in 28. If exactly 2 remain then, the countdown is 0 and the next update refreshes again.
    currentTimeUpdate = secondsToStart - minTimeUpdateLastTour;
    ListMatches(previous->matches);
  }
  // Judged by the coming tour even while the previous one is listed.
  if (!OwnMatch::Among(tour->matches)) isEndTournament = true;
}

void GroupTournamentMain::ShowCurrentTour(const GroupTournamentTourData& tour) {
  // Rows are cleared only when the tour number changes; a repeated refresh of the same tour
  // updates them in place.
  if (std::exchange(currentTour, tour.tour) != tour.tour) groupTournamentUi->ResetItems();
  ListMatches(tour.matches);
  if (IsOpenBattle(FindGroupTournamentBattle())) groupTournamentUi->SwitchButtonToBattle(true);
}

void GroupTournamentMain::ShowLastResult() {
  groupTournamentUi->UpdateTopItem(GroupTournaments().lastMyGroupData, GroupTournaments().lastEnemyGroupData);
}

void GroupTournamentMain::ListMatches(const GroupMatches& matches) {
  groupTournamentUi->UpdateMatchesItems(matches);
  groupTournamentUi->UpdateTopItems(matches);
}

void GroupTournamentMain::UpdateTimer() {
  const auto battle = FindGroupTournamentBattle();
  if (IsOpenBattle(battle)) return groupTournamentUi->SetTimer(SecondsLeftOf(*battle));
  // The zero stands only if the tour below gives no time to replace it.
  if (battle && battle->IsInState(battle::BattleState::expired)) groupTournamentUi->SetTimer(0);

  const auto tour = GroupTournaments().GetCurrentTour();
  if (!tour || !tour->startDate) return;
  // A start 5 seconds past reads as -5 and turns the timer to the finish date; at 0 the start
  // still counts.
  const Ref<TimeData>& next = tour->startDate->GetActualVia() < 0 ? tour->finishDate : tour->startDate;
  if (next) groupTournamentUi->SetTimer(next->GetActualVia());
}

}  // namespace tarvil::metagame
