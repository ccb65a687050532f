#pragma once

#include <vector>

#include "battle/matchmaking/model/current_game_status.h"
#include "engine/assets/asset.h"
#include "engine/base/math/color.h"
#include "engine/ui/canvas/rect_transform.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::battle {

/// One line of a score table.
struct PlayerStatsInfo : Record {
  String nickname;
  int32_t totalKills = 0;
  int32_t totalDies = 0;
  int32_t score = 0;
  int32_t rankIndex = 0;
  String avatar;
  String flag;
  /// The tables leave this at 0.
  int32_t position = 0;
  Color nameColor;
  Color scoreColor;
  /// The player's own line.
  bool selected = false;
};
using UniPropertyPlayerStatsInfo = ui::UniProperty<Ref<PlayerStatsInfo>>;

class PlayerStatsRow : public Component {
 public:
  void SetStats(Ref<PlayerStatsInfo> info) { playerStatsInfo.SetValue(std::move(info)); }

  UniPropertyPlayerStatsInfo playerStatsInfo;
};

class StatsTableColors : public Asset {
 public:
  /// Behind the even and the odd lines.
  Color colorBackEvent;
  Color colorBackOdd;
  /// The others' scores, and the player's own.
  Color colorForeground;
  Color colorMyForeground;
};

using Participants = std::vector<Ref<ConnectedPlayer>>;

/// The lines of one list. They are reused from fill to fill.
class StatsRows {
 public:
  /// The first call removes whatever the scene had put under `root`.
  void Show(const std::vector<PlayerStatsInfo>& lines, const Handle<PlayerStatsRow>& rowTemplate,
            const Handle<SceneObject>& root);

 private:
  std::vector<Handle<PlayerStatsRow>> rows;
  bool firstRun = true;
};

/// A score table, which follows the battle while it is enabled.
class StatsTable : public Component {
 public:
  void RebuildTable();
  void UpdatePlayerStatus() { RebuildTable(); }
  virtual void FillTable(Participants players, const String& myUuid) = 0;

 private:
  void OnEnable() final;
  void OnDisable() final { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

/// Everybody in one list, the best first.
class StatsTableSolo : public StatsTable {
 public:
  void FillTable(Participants players, const String& myUuid) override;

  Handle<PlayerStatsRow> playerStatsRowTemplate;
  Ref<StatsTableColors> colors;
  Handle<SceneObject> rowsRoot;

 private:
  StatsRows rows;
};

/// Two teams side by side, the player's own first, with their totals and a mark on the one that leads.
class StatsTableGroup : public StatsTable {
 public:
  struct TableSetup {
    Handle<PlayerStatsRow> playerStatsRowTemplate;
    Handle<RectTransform> root;
    Handle<SceneObject> rowsRoot;
    ui::UniEventLong totalScore;

    StatsRows rows;
    int64_t total = 0;
  };

  void FillTable(Participants players, const String& myUuid) override;

  TableSetup group1;
  TableSetup group2;
  /// Optional: it is laid over the leading table.
  Handle<RectTransform> winnerSelector;
  Color meForegroundColor{1, 0.92f, 0.016f, 1};
  Color allyForegroundColor = Color::White();
  Color enemyNameColor{1, 0, 0, 1};
  Color enemyScoreColor = Color::White();

 private:
  void FillTeam(TableSetup& table, const Participants& team, const String& myUuid, Color nameColor, Color scoreColor);
  void MarkLeader();
};

}  // namespace tarvil::battle
