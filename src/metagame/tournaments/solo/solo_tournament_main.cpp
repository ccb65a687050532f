/*
 * Runs the solo tournament screen: the table of the player's match, the countdown, the battle and
 * exit buttons, and the final place. What is shown follows from the selected tournament, tour,
 * match and battle, which are kept as ids and looked up again in the tables when needed. Table
 * events are checked against these ids and refresh only the parts that they touch. The selection
 * must therefore be set before any of the update methods run. The tour shown can lag behind the
 * current one, since the earlier tour's table stays up until shortly before the next start.
 */
#include "metagame/tournaments/solo/solo_tournament_main.h"

#include "battle/matchmaking/model/matchmaking_service.h"
#include "core/pools/pool_system.h"
#include "core/services/services.h"
#include "engine/async/waits.h"
#include "metagame/account/model/account_service.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::metagame {

TARVIL_REFLECT(SoloTournamentMain, ui::PreloadSceneBase) {
  TARVIL_FIELDS(loseAlpha, showNextTourSecondsBefore, battleQueryUi, RewardBoxUi, winLabel, reverseTimer,
                takeRewardButton, waitBattleButton, joinToBattleButton, exitButton);
  TARVIL_FIELDS(timerChange, currentTourNumberChange, totalTourNumberChange, leftPanelRoot, rightPanelRoot,
                rowItemTemplate, emptyLabel, overNotice, placeView, placeChange, entrantCountChange, outLabel, onExit);
  TARVIL_METHODS(OnJoinToBattleButtonClick, OnExitBattleButtonClick, OnTakeRewardButtonClick, SelectBattle, ForceExit);
}

namespace {

constexpr int kRowsOnTheLeft = 4;

battle::CrudTableBattle& Battles() { return Services::Get<battle::MatchmakingService>()->BattleTable(); }
const String& PlayerUuid() { return Services::Get<AccountService>()->uuidProp.Get(); }

}  // namespace

void SoloTournamentMain::OnEnterPreloadScene() {
  // The scene can be entered again, and subscriptions left from the last time would run each
  // handler twice.
  enabledSubscriptions.Clear();
  ui::Scenes().ClearBackStack();
  service = Services::Get<TournamentSoloService>();
  // `FillTable` sets this label only when it reaches the player's own row, so a match without that
  // row would leave it as it was.
  winLabel->Hide();

  const std::optional<int32_t> id = TournamentToShow();
  const auto tournament = service->GetTournamentById(id);
  // An id whose tournament is not in the table leaves the screen. No id at all is different: the
  // screen opens empty and without subscriptions.
  if (id && !tournament) return ForceExit();
  if (tournament) Subscribe();
  ShowTournament(tournament);
}

// A tournament passed in by the caller wins whatever its state. Otherwise only a going one is
// shown, so an actual tournament that is still open for registration gives nothing.
std::optional<int32_t> SoloTournamentMain::TournamentToShow() const {
  if (paramSelectedTournamentId) return paramSelectedTournamentId;
  const auto actual = service->GetActualTournament();
  if (actual && actual->state == TournamentState::going) return actual->id;
  return std::nullopt;
}

void SoloTournamentMain::Subscribe() {
  using Self = SoloTournamentMain;
  enabledSubscriptions += service->SoloTournamentTable().OnDelete().Subscribe(this, &Self::OnTournamentDeleted);
  enabledSubscriptions += service->SoloTournamentTable().OnMerge().Subscribe(this, &Self::OnTournamentMerged);
  enabledSubscriptions += service->SoloTournamentTourTable().OnMerge().Subscribe(this, &Self::OnTourMerged);
  enabledSubscriptions += service->SoloTournamentTourTable().OnCreate().Subscribe(this, &Self::OnTourCreated);
  enabledSubscriptions += service->soloTournamentResult.OnCreate.Subscribe(this, &Self::OnResultAdded);
  enabledSubscriptions += Battles().OnCreate().Subscribe(this, &Self::OnBattleCreated);
  enabledSubscriptions += Battles().OnMerge().Subscribe(this, &Self::OnBattleMerged);
}

void SoloTournamentMain::ForceExit() {
  if (IsActiveAndEnabled()) ExitNextFrame();
}

// The wait lets the caller, such as a table's event or the scene's own entry, finish before the
// exit is raised.
Routine SoloTournamentMain::ExitNextFrame() {
  co_await NextFrame();
  onExit.Invoke();
}

void SoloTournamentMain::ShowTournament(const Ref<SoloTournamentData>& tournament) {
  selectedTournamentDone = false;
  // Must be set before the lines below, since the tour lookups and `IsOverForPlayer` work on the
  // selected tournament.
  selectedTournamentId = tournament ? tournament->id : kNone;
  // With the current tour at 3, tour 2 is shown first and tour 3 is scheduled. In the first tour
  // there is no earlier one to find, so the current tour is shown at once.
  const Tour previous = tournament ? TourNumbered(tournament->currentTour - 1) : nullptr;
  if (IsOverForPlayer()) {
    const Tour played = LastTourPlayed();
    // A player who is out sees his last match. The current tour stands in when none of his is
    // found.
    ShowTour(played ? played : CurrentTour());
  } else if (previous) {
    ShowTour(previous);
    ScheduleNextTour(CurrentTour());
  } else {
    ShowTour(CurrentTour());
  }
  totalTourNumberChange.Invoke(tournament ? tournament->tourCount : 0);
  UpdateTimer();
  UpdateExitButtons();
  UpdatePlace();
}

void SoloTournamentMain::ScheduleNextTour(const Tour& tour) {
  waitNextTourForSchedule = !tour;
  if (!tour || !IsActiveAndEnabled()) return;
  // Stops a pending switch, so that two schedules cannot move the screen on twice.
  nextTourStep.Stop();
  // With 60 seconds to the start and a lead of 10, the switch comes after 50. Once the start is
  // nearer than the lead, the value is negative.
  nextTourStep = ShowNextTourAfter(static_cast<float>(tour->SecondsToStart()) - showNextTourSecondsBefore);
}

Routine SoloTournamentMain::ShowNextTourAfter(float seconds) {
  co_await Delay(seconds);
  // A player who is out has no match in the tours to come: he keeps the one he played.
  if (IsOverForPlayer()) co_return;
  // The number is read after the wait, so the switch goes one on from the tour shown at that
  // moment. If that tour is not in the table, the screen stays as it is.
  if (const Tour next = TourNumbered(selectedTourNumber + 1)) ShowTour(next);
}

// A null tour, or one without a match for the player, clears the match and battle and leaves the
// empty label. The tour and match ids are set first, because later merges are compared with them.
void SoloTournamentMain::ShowTour(const Tour& tour) {
  const Match match = tour ? tour->MatchOf(PlayerUuid()) : nullptr;
  selectedTourNumber = tour ? tour->data->tourNumber : kNone;
  selectedMatchId = match ? match->data->id : kNone;
  SelectBattle(match ? match->data->battleUuid : String());
  FillTable(match);
  currentTourNumberChange.Invoke(tour ? selectedTourNumber : 0);
}

void SoloTournamentMain::FillTable(const Match& match) {
  // Both panels are emptied before the check for a match, so no rows of an earlier match remain
  // beside the empty label.
  PoolSystem::ReturnAllChildren(leftPanelRoot);
  PoolSystem::ReturnAllChildren(rightPanelRoot);
  emptyLabel->SetActive(!match);
  if (!match) return;

  int count = 0;
  for (const auto& player : match->data->participants.SortedBy([](const auto& one) { return one->position; })) {
    const auto row = RowOf(*player);
    // `count` is compared before it grows: rows 0 to 3 go left, and the fifth, with count 4, goes
    // right.
    PoolSystem::Instantiate(rowItemTemplate, count++ < kRowsOnTheLeft ? leftPanelRoot : rightPanelRoot)->SetValue(row);
    // Only the player's own row decides the label, and a match without a winner yet hides it.
    if (row->highlight) winLabel->SetActive(player->winner.value_or(false));
  }
}

// A position of 0 means none yet. With 0 and a known outcome the row is marked as out of position;
// with 0 and no outcome it shows neither. Only a known loser is dimmed, so a player whose outcome
// is still open keeps full alpha.
Ref<SoloTournamentRowItemData> SoloTournamentMain::RowOf(const SoloTournamentTourParticipantData& player) const {
  // An absent user would leave a reused row showing the player it had before.
  return SoloTournamentRowItemData{.user = player.user ? player.user : MakeRef<ShortUserInfo>(),
                                   .score = player.score,
                                   .showPosition = player.position > 0,
                                   .position = player.position,
                                   .outOfPosition = player.position == 0 && player.winner.has_value(),
                                   .alpha = player.winner.value_or(true) ? 1 : loseAlpha,
                                   .highlight = player.user && player.user->uuid == PlayerUuid()};
}

void SoloTournamentMain::OnTournamentDeleted(const Ref<SoloTournamentData>& tournament) {
  // Once the tournament has been seen to finish here, its removal no longer closes the screen, and
  // the player can still look at the result.
  if (tournament->id == selectedTournamentId && !selectedTournamentDone) ForceExit();
}

void SoloTournamentMain::OnTournamentMerged(const CrudTableSoloTournament::RowMerge& merge) {
  // An update without a state compares unequal to `done`, so it returns here too.
  if (merge.entity->id != selectedTournamentId || merge.update->state != TournamentState::done) return;
  selectedTournamentDone = true;
  ShowTheEnd();
}

void SoloTournamentMain::OnResultAdded(const Ref<SoloTournamentResultData>& result) {
  // The result is already in the table when this event arrives, so `ShowTheEnd` finds the
  // tournament over for the player.
  if (result->tournamentId == selectedTournamentId) ShowTheEnd();
}

// Also on the tournament's end: a screen that still said to wait would wait for a battle that will not come.
void SoloTournamentMain::ShowTheEnd() {
  // Goes first, because `UpdatePlace` judges by the tour shown. If the screen has moved on to tour
  // 3 and the player's last match was in tour 2, it goes back to 2. A tour already on screen is
  // not filled again.
  if (const Tour played = LastTourPlayed(); played && played->data->tourNumber != selectedTourNumber) ShowTour(played);
  UpdateBattleButtons();
  UpdateTimer();
  UpdateExitButtons();
  UpdatePlace();
}

void SoloTournamentMain::OnTourCreated(const Tour& tour) {
  if (tour->data->tournamentId != selectedTournamentId) return;
  // Also when the screen has not been waiting for it: a player who stays here between tours is shown the next one, and
  // with it the battle to join.
  if (tour->data->tourNumber == selectedTourNumber + 1) ScheduleNextTour(tour);
  // Runs for any new tour of this tournament, since it may be the current one, which the timer
  // could not find before.
  UpdateTimer();
}

void SoloTournamentMain::OnTourMerged(const CrudTableSoloTournamentTour::RowMerge& merge) {
  const Tour& tour = merge.entity;
  if (tour->data->tournamentId != selectedTournamentId) return;
  const bool isShown = tour->data->tourNumber == selectedTourNumber;
  // The tour shown and the current one can differ between tours, so the player's match in the
  // current tour is looked up apart from the selected match. It stays null when the merged tour is
  // not the current one.
  const Match currentMatch = tour == CurrentTour() ? tour->MatchOf(PlayerUuid()) : nullptr;
  for (const auto& change : merge.update->matches) {
    // Only a change to the match on screen fills the table again. A change to another match of the
    // same tour is not visible here.
    if (isShown && change->id == selectedMatchId) FillTable(tour->matches.Get(change->id));
    const bool isOwn = currentMatch && change->id == currentMatch->data->id;
    // The current tour's battle is selected even while the table still shows the earlier tour, so
    // the player can join without waiting for the switch.
    if (isOwn && !change->battleUuid.IsNull()) SelectBattle(change->battleUuid);
  }
  UpdateTimer();
}

void SoloTournamentMain::OnBattleCreated(const Ref<battle::BattleInfo>& battle) {
  // A battle's uuid can be selected before its record arrives, and until then the timer has no
  // finish time to read.
  if (battle->battleUuid == selectedBattleUuid) UpdateTimer();
}

void SoloTournamentMain::OnBattleMerged(const battle::CrudTableBattle::RowMerge& merge) {
  if (merge.entity->battleUuid != selectedBattleUuid) return;
  // The two parts are refreshed apart: a new finish time moves only the countdown, and a new state
  // changes only the buttons.
  if (merge.update->finishedVia) UpdateTimer();
  if (!merge.update->battleState.empty()) UpdateBattleButtons();
}

SoloTournamentMain::TimerMode SoloTournamentMain::GetTimerMode() const {
  const Tour tour = CurrentTour();
  if (!tour || !IsSelectedTournamentUnderWay() || IsOverForPlayer()) return TimerMode::None;
  // A tour without a date gives 0 seconds and so counts as started.
  return tour->SecondsToStart() > 0 ? TimerMode::WaitStartTour : TimerMode::WaitFinishBattle;
}

void SoloTournamentMain::UpdateTimer() {
  const TimerMode mode = GetTimerMode();
  const auto battle = SelectedBattle();
  int32_t seconds = 0;
  // This mode is given only when a current tour exists, so the lookup needs no check for null.
  if (mode == TimerMode::WaitStartTour) seconds = CurrentTour()->SecondsToStart();
  if (mode == TimerMode::WaitFinishBattle && battle && battle->finishedVia)
    seconds = battle->finishedVia->GetActualVia();
  // The mode alone decides whether the timer is visible. While a tour runs but its battle or
  // finish time is unknown, the timer stays up at 0.
  reverseTimer->SetActive(mode != TimerMode::None);
  timerChange.Invoke(seconds);
}

void SoloTournamentMain::SelectBattle(const String& battleUuid) {
  // A running tour counts down the selected battle's time: a player who comes back once the next tour's battle is under
  // way is shown its time, not what was left of the one before.
  const bool isOther = battleUuid != selectedBattleUuid;
  // Set before the updates, as both read the selected battle through it. The buttons are refreshed
  // even for the same uuid, because the battle's state or the tournament's may have changed since.
  selectedBattleUuid = battleUuid;
  UpdateBattleButtons();
  if (isOther) UpdateTimer();
}

// An active battle comes first, whatever the state of the tournament. Without one, the player is
// told to wait only while a further battle can still come.
SoloTournamentMain::BattleButtonMode SoloTournamentMain::GetBattleButtonMode() const {
  const auto battle = SelectedBattle();
  if (battle && battle->IsInState(battle::BattleState::active)) return BattleButtonMode::JoinToBattle;
  return IsSelectedTournamentUnderWay() && !IsOverForPlayer() ? BattleButtonMode::WaitBattle : BattleButtonMode::None;
}

void SoloTournamentMain::UpdateBattleButtons() {
  const BattleButtonMode mode = GetBattleButtonMode();
  waitBattleButton->SetActive(mode == BattleButtonMode::WaitBattle);
  joinToBattleButton->SetActive(mode == BattleButtonMode::JoinToBattle);
}

// A result settles the choice: the reward button stays while the reward service still holds that
// reward, and exit takes its place afterwards. Without a result, only a finished tournament offers
// the exit, so a player who is still in sees neither button.
SoloTournamentMain::ExitButtonMode SoloTournamentMain::GetExitButtonMode() const {
  if (const auto result = service->soloTournamentResult.GetByTournamentId(selectedTournamentId)) {
    const bool isPending = result->reward && Services::Get<battle::RewardService>()->GetRewardById(result->reward->id);
    return isPending ? ExitButtonMode::TakeReward : ExitButtonMode::Exit;
  }
  const auto tournament = SelectedTournament();
  return tournament && tournament->state == TournamentState::done ? ExitButtonMode::Exit : ExitButtonMode::None;
}

void SoloTournamentMain::UpdateExitButtons() {
  const ExitButtonMode mode = GetExitButtonMode();
  exitButton->SetActive(mode == ExitButtonMode::Exit);
  takeRewardButton->SetActive(mode == ExitButtonMode::TakeReward);
}

// `IsOverForPlayer` is true only when the selected tournament exists, so the lines that read
// `tournament` are reached only behind it. Keep that test first in both conditions. In a
// tournament of 4 tours, a last match in tour 2 shows the out label and one in tour 4 does not.
void SoloTournamentMain::UpdatePlace() {
  const bool isOver = IsOverForPlayer();
  overNotice->SetActive(isOver);
  const auto result = service->soloTournamentResult.GetByTournamentId(selectedTournamentId);
  // The notice can come up before the place does: without a result, or with a position of 0, the
  // place stays hidden.
  const bool isPlaceKnown = isOver && result && result->position > 0;
  placeView->SetActive(isPlaceKnown);
  const auto tournament = SelectedTournament();
  if (isPlaceKnown) {
    placeChange.Invoke(result->position);
    entrantCountChange.Invoke(tournament->userCountCurrent);
  }
  // The match shown is the last he played: one before the final means that he lost it.
  outLabel->SetActive(isOver && selectedTourNumber > 0 && selectedTourNumber < tournament->tourCount);
}

void SoloTournamentMain::OnJoinToBattleButtonClick() {
  // Looks the battle up again at the click, as its record may be gone since the button was shown.
  if (const auto battle = SelectedBattle()) battleQueryUi->GoToBattle(battle);
}

// Waits for the reward box before it updates the exit buttons, so a reward that has left the
// reward service by then gives way to the exit button. With no reward to show, the buttons are
// simply refreshed.
Task<> SoloTournamentMain::TakeReward() {
  const auto result = service->soloTournamentResult.GetByTournamentId(selectedTournamentId);
  if (result && result->reward) co_await RewardBoxUi->ShowAsync(result->reward);
  UpdateExitButtons();
}

// Anything short of done counts, registration included.
bool SoloTournamentMain::IsSelectedTournamentUnderWay() const {
  const auto tournament = SelectedTournament();
  return tournament && tournament->state != TournamentState::done;
}

bool SoloTournamentMain::IsOverForPlayer() const {
  const auto tournament = SelectedTournament();
  if (!tournament) return false;
  // A result ends the tournament for this player even while others play on.
  return tournament->state == TournamentState::done || service->soloTournamentResult.GetByTournamentId(tournament->id);
}

SoloTournamentMain::Tour SoloTournamentMain::LastTourPlayed() const {
  const auto tournament = SelectedTournament();
  // Counts down from the current tour. With the current tour at 4 and the player's last match in
  // tour 2, it passes 4 and 3 and returns 2. Tours missing from the table are passed over, and
  // null means that no match of his was found.
  for (int32_t number = tournament ? tournament->currentTour : 0; number > 0; --number) {
    if (const Tour tour = TourNumbered(number); tour && tour->MatchOf(PlayerUuid())) return tour;
  }
  return nullptr;
}

// Null for a tour that has not arrived. The search covers the selected tournament only, so tours
// with the same number in others do not interfere.
SoloTournamentMain::Tour SoloTournamentMain::TourNumbered(int32_t number) const {
  return service->SoloTournamentTourTable().GetTourForTournament(selectedTournamentId, number);
}

SoloTournamentMain::Tour SoloTournamentMain::CurrentTour() const {
  const auto tournament = SelectedTournament();
  return tournament ? TourNumbered(tournament->currentTour) : nullptr;
}

// Null both when no battle is selected and when the selected one is not in the battle table.
Ref<battle::BattleInfo> SoloTournamentMain::SelectedBattle() const {
  return selectedBattleUuid.empty() ? nullptr : Battles().FindByBattleUuid(selectedBattleUuid);
}

}  // namespace tarvil::metagame
