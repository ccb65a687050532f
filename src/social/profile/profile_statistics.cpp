/*
 * Loads a player's statistics and publishes them as the record that the tab's bindings read.
 * `setPlayerUUID` stores the player and, on an active tab, sends the request at once; otherwise
 * that waits for `UpdateUI`. The reply passes through `From` and becomes the new source.
 */
#include "social/profile/profile_statistics.h"

#include "network/client/network_controller.h"
#include "network/protocol/user_api.h"
#include "network/stats/accuracy.h"
#include "ui/formatters/time_formats.h"

namespace tarvil::social {

TARVIL_RECORD(ProfileStatisticInfo, Record, totalBattles, winBattles, kills, killsBest, headshots, shots, hits,
              accuracy, rpTotal, rpBest, tasksPersonal, tasksLocation, created, profileViewCount, inventory)

TARVIL_REFLECT(ProfileStatisticTabUI, ui::BindDataSourceUI<ProfileStatisticInfo>) {
  TARVIL_FIELDS(player_uuid, onHasRecord);
  TARVIL_METHODS(setPlayerUUID, UpdateUI);
}

// A missing inventory becomes an empty one, so readers of the record need no null check for it.
Ref<ProfileStatisticInfo> ProfileStatisticInfo::From(const UserStatsPersonalReply& reply) {
  return ProfileStatisticInfo{
      .totalBattles = reply.totalBattles,
      .winBattles = reply.winBattles,
      .kills = reply.kills,
      .killsBest = reply.killsBest,
      .headshots = reply.headshots,
      .shots = reply.shots,
      .hits = reply.hits,
      .accuracy = Accuracy(reply.hits, reply.shots),
      .rpTotal = reply.rpTotal,
      .rpBest = reply.rpBest,
      .tasksPersonal = reply.tasksPersonal,
      .tasksLocation = reply.tasksLocation,
      .created = ui::ConverterUtils::UnixSecondsToLocalDateTime(reply.created),
      .profileViewCount = reply.profileViewCount,
      .inventory = reply.inventory ? reply.inventory : Ref<UserInventoryShortData>(UserInventoryShortData{}),
  };
}

void ProfileStatisticTabUI::setPlayerUUID(const String& uuid) {
  // For the same player the old figures stay up while they are fetched again.
  if (uuid != player_uuid) {
    // Another player's figures must not stand under this one's name, nor his equipment.
    SetSource(ProfileStatisticInfo{.inventory = UserInventoryShortData{}});
    onHasRecord.Invoke(false);
  }
  // Stored on an inactive tab too, since a later `UpdateUI` takes the player from here.
  player_uuid = uuid;
  if (IsActiveAndEnabled()) UpdateUI();
}

void ProfileStatisticTabUI::UpdateUI() {
  if (!player_uuid.empty()) Request(player_uuid);
}

Task<> ProfileStatisticTabUI::Request(String uuid) {
  const auto reply = co_await Network().SendAsync(ClientApi::user::stats, {.userUUID = uuid});
  // The uuid itself marks the request: if the tab went from player A to B, A's late reply no
  // longer matches and is dropped. A failed request leaves the source and `onHasRecord` as they
  // were.
  if (uuid != player_uuid || reply.HasError() || !reply.data) co_return;
  // The figures go in before `onHasRecord` turns true, so its listeners find them in place.
  SetSource(ProfileStatisticInfo::From(*reply.data));
  onHasRecord.Invoke(true);
}

}  // namespace tarvil::social
