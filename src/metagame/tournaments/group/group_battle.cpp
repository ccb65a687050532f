/*
 * Finds the group tournament battle in the matchmaking service's table, reads its state and time,
 * and takes the player into it. Callers look the battle up, test it with `IsOpenBattle`, and then
 * ask `SecondsLeftOf`, which takes a reference and so needs a battle that exists.
 * `EnterGroupTournamentBattle` searches the table itself.
 */
#include "metagame/tournaments/group/group_battle.h"

#include "battle/matchmaking/model/matchmaking_service.h"
#include "core/services/services.h"

namespace tarvil::metagame {

using battle::BattleInfo;
using battle::BattleState;

TARVIL_REFLECT(EnterGroupTournamentBattle, Component) {
  TARVIL_FIELDS(battleQueryUi, uuidBattle);
  TARVIL_METHODS(SetBattleUid, OnEnterBattle);
}

namespace {

battle::CrudTableBattle& Battles() { return Services::Get<battle::MatchmakingService>()->BattleTable(); }
bool IsOfGroupTournament(const Ref<BattleInfo>& battle) { return battle->battleType == BattleType::tournament_group; }
bool CanBeEntered(const Ref<BattleInfo>& battle) {
  return IsOfGroupTournament(battle) && !battle->IsInState(BattleState::expired);
}

}  // namespace

Ref<BattleInfo> FindGroupTournamentBattle() { return Battles().GetAll().Find(IsOfGroupTournament); }

bool IsOpenBattle(const Ref<BattleInfo>& battle) {
  return battle && (battle->IsInState(BattleState::waiting) || battle->IsInState(BattleState::active));
}

std::optional<int32_t> SecondsLeftOf(const BattleInfo& battle) {
  // A waiting battle counts down to `expiredVia`; any other state uses `finishedVia`.
  const Ref<TimeData>& end = battle.IsInState(BattleState::waiting) ? battle.expiredVia : battle.finishedVia;
  if (!end) return std::nullopt;
  return end->GetActualVia();
}

void EnterGroupTournamentBattle::OnEnterBattle() {
  Ref<BattleInfo> battle = Battles().FindByBattleUuid(uuidBattle);
  // The fallback checks type and expiry; a battle found by its uuid is taken whatever its type or
  // state.
  if (!battle) battle = Battles().GetAll().Find(CanBeEntered);
  if (battle) battleQueryUi->GoToBattle(battle);
}

}  // namespace tarvil::metagame
