#pragma once

#include <limits>

#include "metagame/tournaments/group/group_tournament_ui.h"
#include "ui/scenes/preload_scene_base.h"

namespace tarvil::metagame {

/// The screen of the tournament that the player's group is playing. Between two tours it keeps the finished one in
/// view until just before the next starts.
class GroupTournamentMain : public ui::PreloadSceneBase {
 public:
  void OnEnterPreloadScene() override;
  void OnExitPreloadScene() override;
  /// Joins the battle `battleUuid`, if one is named.
  void EnterBattleScene();

  Handle<GroupTournamentUi> groupTournamentUi;
  String battleUuid;
  /// How many seconds before its start a tour comes into view.
  float minTimeUpdateLastTour = 2;

 private:
  static constexpr float kNever = std::numeric_limits<float>::max();
  static constexpr int32_t kNoTour = -1;

  void OnUpdate() override;
  void Refresh();
  void ShowEnd();
  void ShowGoing(const GroupTournamentData& tournament);
  void ShowCurrentTour(const GroupTournamentTourData& tour);
  void ShowLastResult();
  void ListMatches(const GroupMatches& matches);
  void UpdateTimer();

  int32_t currentTour = kNoTour;
  /// The group is out. That stays so until the screen is left.
  bool isEndTournament = false;
  /// Seconds until the next refresh that no push asks for.
  float currentTimeUpdate = kNever;
  Subscriptions enabledSubscriptions;
};

}  // namespace tarvil::metagame
