#pragma once

#include "battle/matchmaking/battle_query_ui.h"

namespace tarvil::metagame {

/// The first group tournament battle that the lobby offers, in whatever state; absent when there is none.
Ref<battle::BattleInfo> FindGroupTournamentBattle();
/// Whether there is one, and it is waiting or being played.
bool IsOpenBattle(const Ref<battle::BattleInfo>& battle);
/// Until an open battle starts or ends. Nothing when the lobby has not said.
std::optional<int32_t> SecondsLeftOf(const battle::BattleInfo& battle);

/// Goes into the battle it was told of, or else into any group tournament battle that has not expired.
class EnterGroupTournamentBattle : public Component {
 public:
  void SetBattleUid(String uuid) { uuidBattle = std::move(uuid); }
  void OnEnterBattle();

  Handle<battle::BattleQueryUI> battleQueryUi;
  String uuidBattle;
};

}  // namespace tarvil::metagame
