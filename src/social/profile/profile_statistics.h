#pragma once

#include "engine/async/task.h"
#include "engine/base/time/date_time.h"
#include "network/records/player/profile.h"
#include "ui/bindings/record_views.h"

namespace tarvil::social {

/// What the statistics tab shows. `accuracy` is a fraction.
struct ProfileStatisticInfo : Record {
  static Ref<ProfileStatisticInfo> From(const UserStatsPersonalReply& reply);

  int64_t totalBattles = 0;
  int64_t winBattles = 0;
  int64_t kills = 0;
  int64_t killsBest = 0;
  int64_t headshots = 0;
  int64_t shots = 0;
  int64_t hits = 0;
  float accuracy = 0;
  int64_t rpTotal = 0;
  int64_t rpBest = 0;
  int64_t tasksPersonal = 0;
  int64_t tasksLocation = 0;
  DateTime created;
  int64_t profileViewCount = 0;
  Ref<UserInventoryShortData> inventory;
};

/// A player's figures. It asks only while it is shown: select the tab to run `UpdateUI`.
class ProfileStatisticTabUI : public ui::BindDataSourceUI<ProfileStatisticInfo> {
 public:
  void setPlayerUUID(const String& uuid);
  void UpdateUI();

  String player_uuid;
  /// False while no figures of the shown player have arrived.
  ui::UniEventBool onHasRecord;

 private:
  Task<> Request(String uuid);
};

}  // namespace tarvil::social
