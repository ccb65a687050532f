/*
 * Adapts the common booster button to three boosters, which differ in how they learn that their
 * work is done. The medkit goes by its use and by health, the one-shot by its flag turning false,
 * and the hint by its stat losing its value. Each runs the base's status handling first, so a
 * death or a new life has already moved `mode` when its own test reads it.
 */
#include "battle/bonuses/boosters.h"

#include "core/game_state/game_info.h"
#include "engine/scene/world.h"
#include "network/stats/stats_utils.h"
#include "network/stats/typed_client_stats.h"
#include "ui/bindings/forward.h"

namespace tarvil::battle {

TARVIL_REFLECT(BattleBonusUiMedKit, BattleBonusUi) {}
TARVIL_REFLECT(BattleBonusUiOneShot, BattleBonusUi) {}
TARVIL_REFLECT(BattleBonusUiHint, BattleBonusUi) {
  TARVIL_FIELDS(onTimerSecondsChange, onTimerStart, onTimerVisibleChange);
}

namespace {

void ShowMarker(const Handle<AnotherPlayerChar>& figure, bool shown) {
  if (figure->isEnemy && figure->imageFindEnemy) figure->imageFindEnemy->SetActive(shown);
}

}  // namespace

void BattleBonusUiMedKit::OnClick() {
  const Ref<ConnectedPlayer> me = CurrentGameStatus::Get()->GetMyPlayer();
  if (!me) return;
  const bool wounded = me->stats->Get(TypedClientStats::currentHp) < me->stats->Get(TypedClientStats::maxHp);
  // In `Single` a wounded player's press spends another medkit. At full health the press goes on
  // to `Auto` instead.
  if (mode.Get() == Mode::Single && wounded) return Activate();
  NextMode();
}

void BattleBonusUiMedKit::OnMyPlayerStatusChange(const List<Stat>& changed) {
  BattleBonusUi::OnMyPlayerStatusChange(changed);
  const std::optional<int32_t> health = StatsUtils::Find(changed, TypedClientStats::currentHp);
  if (mode.Get() != Mode::Auto || !health) return;
  const Ref<ConnectedPlayer> me = CurrentGameStatus::Get()->GetMyPlayer();
  const int32_t fullHealth = me ? me->stats->Get(TypedClientStats::maxHp) : 0;
  // Whole-number division: of 125 the half is 62, so 61 spends a medkit and 62 does not. Without a
  // player the limit is 0.
  if (*health < fullHealth / 2) Activate();
}

void BattleBonusUiMedKit::OnUsed(const String& playerId, const String& bonus) {
  if (playerId != OwnUuid() || bonus != nameBonus) return;
  // `Auto` is kept, so the next fall in health can spend another.
  if (mode.Get() == Mode::Single) Reset();
}

void BattleBonusUiOneShot::OnMyPlayerStatusChange(const List<Stat>& changed) {
  BattleBonusUi::OnMyPlayerStatusChange(changed);
  // An update that does not mention the flag gives an empty optional, which is not equal to false.
  if (StatsUtils::Find(changed, TypedClientStats::oneShot) == false) OnEffectEnded();
}

void BattleBonusUiHint::OnCreate() { ui::Forward(timerVisible, this, onTimerVisibleChange); }

void BattleBonusUiHint::OnEnable() {
  // Looked up before the base runs, since its `UpdateState` can change the mode and `OnModeChange`
  // needs the manager to reach the figures.
  if (!anotherPlayerManager) anotherPlayerManager = World::Current().FindComponent<AnotherPlayerManager>();
  BattleBonusUi::OnEnable();
  if (!anotherPlayerManager) return;
  subscriptions +=
      anotherPlayerManager->OnAnotherPlayerAdd.Subscribe(this, [this](const Handle<AnotherPlayerChar>& figure) {
        // `OnModeChange` marks only the figures present at that moment; those that join during a
        // hint are marked here.
        if (hintActive) ShowMarker(figure, true);
      });
  subscriptions += anotherPlayerManager->OnAnotherPlayerRemove.Subscribe(
      this, [](const Handle<AnotherPlayerChar>& figure) { ShowMarker(figure, false); });
}

void BattleBonusUiHint::OnMyPlayerStatusChange(const List<Stat>& changed) {
  BattleBonusUi::OnMyPlayerStatusChange(changed);
  std::optional<int32_t> seconds;
  if (!StatsUtils::TryGetStatValueByName(changed, TypedClientStats::hint, seconds)) return;
  // The stat was sent, but without a value: the hint has ended. An update that leaves it out has
  // already returned above.
  if (!seconds) return OnEffectEnded();
  totalTime = *seconds;
  UpdateTimerVisible();
  StartTimer();
}

void BattleBonusUiHint::OnActivateBonus() {
  // Starts at once with the length of the last hint. Before the first grant it is 0, and the timer
  // waits for the server's update.
  if (totalTime > 0) StartTimer();
}

void BattleBonusUiHint::OnModeChange(Mode newMode) {
  BattleBonusUi::OnModeChange(newMode);
  UpdateTimerVisible();
  hintActive = newMode != Mode::None;
  if (!anotherPlayerManager) return;
  for (const auto& [id, figure] : anotherPlayerManager->Registry()) ShowMarker(figure, hintActive);
}

void BattleBonusUiHint::StartTimer() const {
  onTimerSecondsChange.Invoke(totalTime);
  onTimerStart.Invoke();
}

}  // namespace tarvil::battle
