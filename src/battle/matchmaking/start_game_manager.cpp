/*
 * Takes the player from a loaded battle scene to being ready, either after a countdown or at once.
 * Both components read CurrentGameStatus afresh on status and started events, and both send the
 * same ready command. With the countdown, control runs from BeginInView through UpdateStatus to
 * the timer's stop, which sends the command; LetsBattleBegin follows when the server's stats show
 * the player as ready.
 */
#include "battle/matchmaking/start_game_manager.h"

#include "battle/matchmaking/model/current_game_status.h"
#include "core/game_state/game_info.h"
#include "engine/async/waits.h"
#include "engine/scene/world.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"
#include "network/stats/stats_utils.h"
#include "network/stats/typed_client_stats.h"
#include "ui/scenes/actions/async_actions.h"

namespace tarvil::battle {

TARVIL_REFLECT(StartGameManager, Component) {
  TARVIL_FIELDS(timer, minPrepareTime, onCalmBegin, onCalmEnd);
  TARVIL_METHODS(Hold);
}
TARVIL_REFLECT(GameManager, Component) { TARVIL_FIELDS(onBattleBegin); }

namespace {

namespace events = ClientEvents::battle;

/// Nothing unless the update is about the own player's readiness.
std::optional<bool> OwnReadiness(const GameUpdatePlayerStatusData& update) {
  if (update.id != OwnUuid()) return std::nullopt;
  return StatsUtils::Find(update.updateStatsPlayer, TypedClientStats::isReady);
}

/// Whether nobody fights in the battle yet, and none will before the player is ready: a battle expires only until
/// its fight begins, and a tournament's begins at its own time.
bool FightNotBegun(const CurrentGameStatus& status) {
  if (status.battleType == BattleType::tournament_solo || status.battleType == BattleType::tournament_group)
    return false;
  // A missing expiredVia counts as begun. With 20 seconds left the fight has not begun; at 0 it
  // has.
  return status.expiredVia && status.expiredVia->GetActualVia() > 0;
}

}  // namespace

void StartGameManager::OnStart() {
  using Self = StartGameManager;
  timer->onStop.Subscribe(this, &Self::OnTimerStop);
  subscriptions += Network().AddEventListener(events::status, Handler<&Self::UpdateStatus>(this));
  subscriptions += Network().AddEventListener(events::started, Handler<&Self::OnStarted>(this));
  subscriptions += Network().AddEventListener(events::updatePlayerStatus, Handler<&Self::OnUpdatePlayerStatus>(this));
  // Before the battle is in view this can hide the panel of a player who is already ready, but it
  // cannot start the timer.
  UpdateStatus();
  BeginInView();
}

bool StartGameManager::IsBattleInView() const {
  return sceneObject->GetScene() == World::Current().ActiveScene() && !ui::AsyncOperationManager::IsScreenCovered();
}

Routine StartGameManager::BeginInView() {
  co_await Until([this] { return IsBattleInView(); });
  inView = true;
  // This must follow inView, without which no count starts. It may also hide the object, and then
  // no calm begins.
  UpdateStatus();
  if (!sceneObject->IsActiveSelf() || !FightNotBegun(*CurrentGameStatus::Get())) co_return;
  calm = true;
  onCalmBegin.Invoke();
}

void StartGameManager::OnStarted() {
  // The exchange makes onCalmEnd run once per calm, though LetsBattleBegin can end it too.
  if (std::exchange(calm, false)) onCalmEnd.Invoke();
  UpdateStatus();
}

void StartGameManager::UpdateStatus() {
  const auto status = CurrentGameStatus::Get();
  const auto me = status->GetMyPlayer();
  if (me && me->stats->Get(TypedClientStats::isReady)) return LetsBattleBegin();
  // Status events may come during the count, so a running timer is left alone.
  if (!inView || held || timer->IsStarted()) return;
  const int32_t secondsLeft = status->preparedVia ? status->preparedVia->GetActualVia() : 0;
  // With a minimum of 3, 10 seconds left count as 10, while 1 second left or no time at all counts
  // as 3.
  timer->SetTimer(std::max(static_cast<float>(secondsLeft), minPrepareTime));
  timer->StartTimer();
}

void StartGameManager::OnUpdatePlayerStatus(const Ref<GameUpdatePlayerStatusData>& update) {
  if (OwnReadiness(*update).value_or(false)) LetsBattleBegin();
}

void StartGameManager::Hold(bool hold) {
  held = hold;
  // The new count is worked out from what is left of the preparation by now.
  if (!held) return UpdateStatus();
  // The count stands at its full length, so that the panel says what comes once the hint is read.
  timer->StopTimer();
  timer->UpdateTime(timer->delay);
}

// The panel stays up until the server's answer arrives.
void StartGameManager::OnTimerStop() { Network().Send(ClientApi::battle::ready); }

void StartGameManager::LetsBattleBegin() {
  if (std::exchange(calm, false)) onCalmEnd.Invoke();
  sceneObject->Hide();
  subscriptions.Clear();
}

void GameManager::OnEnable() {
  subscriptions += Network().AddEventListener(events::status, Handler<&GameManager::OnStatus>(this));
  subscriptions += Network().AddEventListener(events::started, Handler<&GameManager::UpdateStatus>(this));
  subscriptions +=
      Network().AddEventListener(events::updatePlayerStatus, Handler<&GameManager::OnUpdatePlayerStatus>(this));
  UpdateStatus();
}

void GameManager::OnStatus() {
  // Without this reset, UpdateStatus would return early and never read the new status.
  isReady = false;
  UpdateStatus();
}

void GameManager::UpdateStatus() {
  const auto me = CurrentGameStatus::Get()->GetMyPlayer();
  if (isReady || !me) return;
  isReady = me->stats->Get(TypedClientStats::isReady);
  if (isReady) return;
  // Sending does not set isReady; the server's stats do, so another event before its answer sends
  // the command again.
  Network().Send(ClientApi::battle::ready);
  onBattleBegin.Invoke();
}

void GameManager::OnUpdatePlayerStatus(const Ref<GameUpdatePlayerStatusData>& update) {
  isReady = OwnReadiness(*update).value_or(isReady);
}

}  // namespace tarvil::battle
