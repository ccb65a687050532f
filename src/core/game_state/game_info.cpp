/*
 * Gives null-tolerant access to the shared game state. The account record and its stats may each
 * be absent, and the stat getters then return 0, so callers need no check of their own. The
 * account is held by the one GameInfo that the service registry hands out.
 */
#include "core/game_state/game_info.h"

#include "core/services/services.h"
#include "engine/platform/device.h"
#include "network/stats/stats_names.h"

namespace tarvil::inline core {

namespace {

int32_t StatOrZero(const Ref<StatsCollection>& stats, const char* name) {
  // A stat that is missing and one that is really 0 look the same to callers.
  return stats ? stats->GetInt(name).value_or(0) : 0;
}

Ref<StatsCollection> OwnStats() {
  const Ref<AccountInfo>& account = GameInfo::Get().AccountInfo;
  return account ? account->stats : nullptr;
}

}  // namespace

TARVIL_ENUM(TournamentType, tournamentSolo, tournamentGroup)

GameInfo& GameInfo::Get() { return Services::GetOrCreate<GameInfo>(); }

String OwnUuid() {
  const auto& account = GameInfo::Get().AccountInfo;
  return account ? account->yourUUID : String();
}

int32_t StatsTools::GetRank(const Ref<StatsCollection>& stats) { return StatOrZero(stats, StatsNames::iRankindex); }

int32_t StatsTools::GetCurrentMoney() { return StatOrZero(OwnStats(), StatsNames::iMoney); }

int32_t StatsTools::GetCurrentCrystals() { return StatOrZero(OwnStats(), StatsNames::iCrystals); }

bool GlobalValues::IsDebug() { return Device::Current().isDebugBuild; }

}  // namespace tarvil::inline core
