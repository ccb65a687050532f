/*
 * Holds the one shared picture of the current battle in a service and answers questions about its
 * participants. A missing player or status is passed on as null by the player getters.
 */
#include "battle/matchmaking/model/current_game_status.h"

#include "core/game_state/game_info.h"
#include "core/services/services.h"

namespace tarvil::battle {

TARVIL_RECORD(ConnectedPlayer, Record, id, stats, currentRifle, currentArmor, spawnPoint, team, playerState, armorSmart,
              rifleSmart)
TARVIL_RECORD(GameBonus, Record, id, bonus)

namespace {

/// Gives the status the lifetime of the other shared state.
struct StatusHolder : Tracked, IService {
  Ref<CurrentGameStatus> status = CurrentGameStatus{};
};

}  // namespace

Ref<CurrentGameStatus> CurrentGameStatus::Get() {
  const Ref<CurrentGameStatus>& status = Services::GetOrCreate<StatusHolder>().status;
  // After Replace(nullptr) the caller gets an empty status that is not stored, so changes made to
  // it are gone at the next Get.
  return status ? status : MakeRef<CurrentGameStatus>();
}

void CurrentGameStatus::Replace(Ref<CurrentGameStatus> status) {
  Services::GetOrCreate<StatusHolder>().status = std::move(status);
}

Ref<ConnectedPlayer> CurrentGameStatus::GetPlayerById(const String& id) const {
  return id.IsNull() ? nullptr : connectedPlayers.Get(id);
}

Ref<PlayerState> CurrentGameStatus::GetMyPlayerState() const {
  const Ref<ConnectedPlayer> me = GetMyPlayer();
  return me ? me->playerState : nullptr;
}

void CurrentGameStatus::UpdateGameStatus(const Ref<BattleStartedData>& started) {
  finishedVia = TimeData::OfVia(started->finishedVia);
  // Zero seconds ends the preparation and the expiry. FightNotBegun needs expiredVia above 0, so
  // it turns false here.
  preparedVia = TimeData::OfVia(0);
  expiredVia = TimeData::OfVia(0);
}

}  // namespace tarvil::battle
