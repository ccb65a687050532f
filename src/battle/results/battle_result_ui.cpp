/*
 * Collects battle totals and level progress until a results screen can show them, then plays that
 * screen. The static functions write to one shared service, so they work before a screen exists
 * and several battles add up. On start the screen shows the earlier level, then runs through the
 * totals, the level bar, a minimum showing time and an optional task window, and enables the
 * continue button last. Showing the results takes them out of the service, so the next screen
 * starts afresh.
 */
#include "battle/results/battle_result_ui.h"

#include <algorithm>

#include "core/analytics/analytics_service.h"
#include "core/services/services.h"
#include "engine/async/waits.h"
#include "metagame/daily/location_task_complete_ui.h"
#include "network/stats/accuracy.h"

namespace tarvil::battle {

TARVIL_RECORD(BattleResultInfo, Record, crystals, gold, headshots, deaths, repPoints, kills, shots, hits, accuracy, win,
              lose)

TARVIL_REFLECT(BattleResultUI, Component) {
  TARVIL_FIELDS(waitBeforeFirstRun, expFillWait, expFillSpeed, minAnimTime, topLogoNone, onContinueEnabled,
                battleResultInfoChanged, onChangeRankChanged, onRankLeftChanged, onRankRightChanged,
                onCurrentExpChanged, onLevelExpChanged, locationTaskCompleteUi);
}

namespace {

constexpr float kTaskWindowDelay = 1;

/// What the next results screen will show.
struct PendingResults : Tracked, IService {
  std::optional<BattleTotalInfo> totalInfo;
  std::optional<LevelExp> preparedLevelInfo;
  std::optional<LevelExp> actualLevelInfo;
};

PendingResults& Pending() { return Services::GetOrCreate<PendingResults>(); }

BattleResultInfo ResultOf(const BattleTotalInfo& totals) {
  return {.crystals = totals.crystals,
          .gold = totals.gold,
          .headshots = totals.headshots,
          .deaths = totals.deaths,
          .repPoints = totals.repPoints,
          .kills = totals.kills,
          .shots = totals.shots,
          .hits = totals.hits,
          .accuracy = Accuracy(totals.hits, totals.shots),
          .win = totals.win,
          .lose = !totals.win};
}

}  // namespace

void BattleResultUI::AddResult(const BattleTotalInfo& battle) {
  // Counts add up over battles, but the outcome is that of the latest: a win with 3 kills and then
  // a loss with 2 show as a loss with 5 kills.
  BattleTotalInfo& totals = HasResults() ? *Pending().totalInfo : Pending().totalInfo.emplace();
  totals.win = battle.win;
  totals.crystals += battle.crystals;
  totals.gold += battle.gold;
  totals.headshots += battle.headshots;
  totals.deaths += battle.deaths;
  totals.repPoints += battle.repPoints;
  totals.kills += battle.kills;
  totals.shots += battle.shots;
  totals.hits += battle.hits;
}

void BattleResultUI::SetInitialLevelInfo(const LevelExp& level) {
  // Keeping the first value makes the bar start from the level before all the battles not yet
  // shown.
  if (!Pending().preparedLevelInfo) Pending().preparedLevelInfo = level;
}

// Here the last call counts, so the bar ends at the newest level known.
void BattleResultUI::SetActualLevelInfo(const LevelExp& level) { Pending().actualLevelInfo = level; }

bool BattleResultUI::HasResults() { return Pending().totalInfo.has_value(); }

void BattleResultUI::OnStart() {
  // The level is only read here and stays stored, because Run needs it again as the starting point
  // of the animation.
  if (const auto& level = Pending().preparedLevelInfo) ShowLevel(*level);
  Run();
  Analytics().SendStringEvent("game_result_open");
}

Task<> BattleResultUI::Run() {
  // The totals have come with the battle's end and show at once; the account's new level may follow a moment later.
  double shownAt = Time::Now();
  bool shown = ShowWaitingTotals();
  co_await Delay(waitBeforeFirstRun);
  // A second try for totals that arrived during the wait. The clock restarts with them, so that
  // they too stay up for the minimum time.
  if (!shown) {
    shownAt = Time::Now();
    shown = ShowWaitingTotals();
  }
  // Without totals the stored levels are left alone for a later screen.
  if (!shown) co_return;

  PendingResults& pending = Pending();
  std::vector<LevelExp> levels;
  // The order matters, as the bar moves from the earlier level to the newer one. Either may be
  // absent: a single level is shown without movement. Both are emptied so that the next
  // SetInitialLevelInfo counts again.
  for (auto* level : {&pending.preparedLevelInfo, &pending.actualLevelInfo}) {
    if (*level) levels.push_back(**level);
    level->reset();
  }
  co_await AnimateLevels(std::move(levels));
  // Waits only for what is left of the minimum: with totals shown at 10 s, a minimum of 3 s and an
  // animation that ends at 12.5 s, that is half a second. After a longer animation it is zero.
  co_await Delay(std::max(0.0, shownAt + minAnimTime - Time::Now()));
  if (locationTaskCompleteUi) {
    co_await Delay(kTaskWindowDelay);
    // The player must be able to go on, whatever becomes of the window.
    locationTaskCompleteUi->TryShowAsync(lastLocation);
  }
  onContinueEnabled.Invoke(true);
}

bool BattleResultUI::ShowWaitingTotals() {
  if (!HasResults()) return false;
  onContinueEnabled.Invoke(false);
  if (topLogoNone) topLogoNone->SetActive(false);
  // The store is emptied before listeners hear of the totals, so the same results cannot be shown
  // twice.
  battleResultInfoChanged.SetValue(ResultOf(*std::exchange(Pending().totalInfo, std::nullopt)));
  return true;
}

Task<> BattleResultUI::AnimateLevels(std::vector<LevelExp> levels) {
  co_await Delay(expFillWait);
  if (levels.empty()) co_return;

  ShowLevel(levels.front());
  for (size_t i = 1; i < levels.size(); ++i) {
    const LevelExp& previous = levels[i - 1];
    const LevelExp& level = levels[i];
    // Within a rank one movement is enough. Otherwise the old bar fills up, the rank changes and
    // the new bar starts from zero: from 80 of 100 to 30 of 200 in the next rank, it runs from 80
    // to 100 and then from 0 to 30. Ranks skipped in between are not played.
    if (level.rankIndex == previous.rankIndex) {
      co_await MoveBar(previous.currentExp, level.currentExp, previous.nextLevelExp);
      continue;
    }
    co_await MoveBar(previous.currentExp, previous.nextLevelExp, previous.nextLevelExp);
    ShowNewRank(level);
    co_await MoveBar(0, level.currentExp, level.nextLevelExp);
  }
}

Task<> BattleResultUI::MoveBar(int64_t from, int64_t to, int64_t fullScale) {
  // In points a second, so a full bar takes the same time in every rank: 200 points at 0.5 move by
  // 100 a second, which makes two seconds.
  const double speed = static_cast<double>(fullScale) * expFillSpeed;
  const auto target = static_cast<double>(to);
  for (auto value = static_cast<double>(from); value != target;) {
    // A bar without a scale has no speed either, and would never arrive.
    const double step = speed * Time::Delta();
    // Clamping the target to one step around the value moves either way and lands exactly on the
    // target, which the loop's comparison relies on.
    value = speed > 0 ? std::clamp(target, value - step, value + step) : target;
    onCurrentExpChanged.Invoke(static_cast<int64_t>(value));
    co_await NextFrame();
  }
}

void BattleResultUI::ShowLevel(const LevelExp& level) const {
  onRankLeftChanged.Invoke(level.rankIndex);
  onRankRightChanged.Invoke(level.rankIndex + 1);
  onLevelExpChanged.Invoke(level.nextLevelExp);
  onCurrentExpChanged.Invoke(level.currentExp);
}

void BattleResultUI::ShowNewRank(const LevelExp& level) const {
  const bool isLastRank = level.nextLevelExp <= 0;
  onRankLeftChanged.Invoke(level.rankIndex);
  // The last rank has no successor, so both sides show the same one.
  onRankRightChanged.Invoke(isLastRank ? level.rankIndex : level.rankIndex + 1);
  onLevelExpChanged.Invoke(level.nextLevelExp);
  // Raised last, so that listeners find the new ranks and the new scale already in place.
  onChangeRankChanged.Invoke();
}

}  // namespace tarvil::battle
