#pragma once

#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::metagame {
class LocationTaskCompleteUI;
}

namespace tarvil::battle {

/// What the player achieved in one battle, or in all since the results were last shown.
struct BattleTotalInfo {
  bool win = false;
  int32_t crystals = 0;
  int32_t gold = 0;
  int32_t headshots = 0;
  int32_t deaths = 0;
  int32_t repPoints = 0;
  int32_t kills = 0;
  int32_t shots = 0;
  int32_t hits = 0;
};

/// The totals as the results screen binds them.
struct BattleResultInfo : Record {
  int32_t crystals = 0;
  int32_t gold = 0;
  int32_t headshots = 0;
  int32_t deaths = 0;
  int32_t repPoints = 0;
  int32_t kills = 0;
  int32_t shots = 0;
  int32_t hits = 0;
  /// From 0 to 1.
  float accuracy = 0;
  bool win = false;
  bool lose = false;
};
using UniPropertyBattleResultInfo = ui::UniProperty<Ref<BattleResultInfo>>;

/// Progress through a rank at one moment.
struct LevelExp {
  /// Points gained within the rank.
  int64_t currentExp = 0;
  /// Points of the whole rank; 0 at the last one.
  int64_t nextLevelExp = 0;
  int32_t rankIndex = 0;
};

/// The screen after a battle: shows the totals, moves the level bar, then lets the player go on.
/// What the static functions are given waits until a screen has shown it.
class BattleResultUI : public Component {
 public:
  static void AddResult(const BattleTotalInfo& battle);
  /// Only the first call since the last results counts.
  static void SetInitialLevelInfo(const LevelExp& level);
  static void SetActualLevelInfo(const LevelExp& level);
  static bool HasResults();

  static inline String lastLocation;

  /// How long the level bar waits for the account's new level, from the screen's start.
  float waitBeforeFirstRun = 1;
  float expFillWait = 1;
  /// The share of a full bar that fills in a second.
  float expFillSpeed = 0.5f;
  /// The shortest time from the totals' showing to the task offer and the continue button.
  float minAnimTime = 3;
  Handle<SceneObject> topLogoNone;
  Handle<metagame::LocationTaskCompleteUI> locationTaskCompleteUi;

  SignalBool onContinueEnabled;
  UniPropertyBattleResultInfo battleResultInfoChanged;
  Signal<> onChangeRankChanged;
  ui::UniEventInt onRankLeftChanged;
  ui::UniEventInt onRankRightChanged;
  ui::UniEventLong onCurrentExpChanged;
  ui::UniEventLong onLevelExpChanged;

 private:
  void OnStart() override;

  Task<> Run();
  /// Shows the totals that wait, if any, and keeps the player from going on.
  bool ShowWaitingTotals();
  Task<> AnimateLevels(std::vector<LevelExp> levels);
  Task<> MoveBar(int64_t from, int64_t to, int64_t fullScale);
  void ShowLevel(const LevelExp& level) const;
  void ShowNewRank(const LevelExp& level) const;
};

}  // namespace tarvil::battle
