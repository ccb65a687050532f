#pragma once

#include "battle/matchmaking/battle_query_ui.h"
#include "battle/results/reward_box_ui.h"
#include "metagame/tournaments/model/tournament_solo_service.h"
#include "metagame/tournaments/solo/solo_tournament_row_item.h"
#include "ui/scenes/preload_scene_base.h"

namespace tarvil::metagame {

/// The screen of a running solo tournament: the player's match, the countdown, and the ways into the battle and out.
/// Between two tours it keeps the finished one in view until just before the next starts. Once the tournament is over
/// for the player, because he is out or because it has ended, it keeps the last match he played and shows his place.
class SoloTournamentMain : public ui::PreloadSceneBase {
 public:
  enum class BattleButtonMode { None, JoinToBattle, WaitBattle };
  enum class TimerMode { None, WaitStartTour, WaitFinishBattle };
  enum class ExitButtonMode { None, TakeReward, Exit };

  /// The tournament to show. It stays set, so that a battle returns to it.
  static inline std::optional<int32_t> paramSelectedTournamentId;

  void OnEnterPreloadScene() override;
  void OnExitPreloadScene() override { enabledSubscriptions.Clear(); }

  void OnJoinToBattleButtonClick();
  void OnExitBattleButtonClick() { onExit.Invoke(); }
  void OnTakeRewardButtonClick() { TakeReward(); }
  void SelectBattle(const String& battleUuid);
  /// Leaves on the next frame. A hidden screen stays as it is.
  void ForceExit();

  float loseAlpha = 0.5f;
  float showNextTourSecondsBefore = 2;
  Handle<battle::BattleQueryUI> battleQueryUi;
  Handle<battle::RewardBoxUI> RewardBoxUi;
  Handle<SceneObject> winLabel, reverseTimer, takeRewardButton, waitBattleButton, joinToBattleButton, exitButton;
  ui::UniEventInt timerChange, currentTourNumberChange, totalTourNumberChange;
  Handle<SceneObject> leftPanelRoot, rightPanelRoot;
  Handle<SoloTournamentRowItem> rowItemTemplate;
  /// Shown in place of an empty table.
  Handle<SceneObject> emptyLabel;
  /// Shown in place of the wait once the tournament is over for the player.
  Handle<SceneObject> overNotice;
  /// Shown in place of the countdown once the player's final place is known; `placeChange` gets it, and
  /// `entrantCountChange` the number of players whom it places him among.
  Handle<SceneObject> placeView;
  ui::UniEventInt placeChange, entrantCountChange;
  /// Says why the tournament is over for a player who is out before its last tour.
  Handle<SceneObject> outLabel;
  Signal<> onExit;

 private:
  using Tour = Ref<SoloTournamentTour>;
  using Match = Ref<SoloTournamentTourMatch>;
  static constexpr int32_t kNone = -1;

  std::optional<int32_t> TournamentToShow() const;
  void Subscribe();
  Routine ExitNextFrame();

  void ShowTournament(const Ref<SoloTournamentData>& tournament);
  void ScheduleNextTour(const Tour& tour);
  Routine ShowNextTourAfter(float seconds);
  void ShowTour(const Tour& tour);
  void FillTable(const Match& match);
  Ref<SoloTournamentRowItemData> RowOf(const SoloTournamentTourParticipantData& player) const;

  void OnTournamentDeleted(const Ref<SoloTournamentData>& tournament);
  void OnTournamentMerged(const CrudTableSoloTournament::RowMerge& merge);
  void OnResultAdded(const Ref<SoloTournamentResultData>& result);
  void ShowTheEnd();
  void OnTourCreated(const Tour& tour);
  void OnTourMerged(const CrudTableSoloTournamentTour::RowMerge& merge);
  void OnBattleCreated(const Ref<battle::BattleInfo>& battle);
  void OnBattleMerged(const battle::CrudTableBattle::RowMerge& merge);

  TimerMode GetTimerMode() const;
  BattleButtonMode GetBattleButtonMode() const;
  ExitButtonMode GetExitButtonMode() const;
  void UpdateTimer();
  void UpdateBattleButtons();
  void UpdateExitButtons();
  void UpdatePlace();
  Task<> TakeReward();

  Ref<SoloTournamentData> SelectedTournament() const { return service->GetTournamentById(selectedTournamentId); }
  bool IsSelectedTournamentUnderWay() const;
  /// He is out of the selected tournament, or it has ended.
  bool IsOverForPlayer() const;
  /// The latest tour that has a match of the player's.
  Tour LastTourPlayed() const;
  Tour TourNumbered(int32_t number) const;
  Tour CurrentTour() const;
  Ref<battle::BattleInfo> SelectedBattle() const;

  int32_t selectedTournamentId = kNone;
  bool selectedTournamentDone = false;
  int32_t selectedTourNumber = kNone;
  int64_t selectedMatchId = kNone;
  String selectedBattleUuid;
  Routine nextTourStep;
  bool waitNextTourForSchedule = false;
  Handle<TournamentSoloService> service;
  Subscriptions enabledSubscriptions;
};

}  // namespace tarvil::metagame
