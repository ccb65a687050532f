/*
 * Passes the battle's type to the screen pieces that depend on it, and each override switches its
 * scene objects on or off to suit.
 */
#include "battle/hud/battle_type_view.h"

#include "battle/matchmaking/model/current_game_status.h"
#include "network/protocol/battle_api.h"

namespace tarvil::battle {

TARVIL_REFLECT(BattleTypeView, Component) { TARVIL_METHODS(SetBattleType); }
TARVIL_REFLECT(TableControl, BattleTypeView) { TARVIL_FIELDS(oneTeamTable, twoTeamTable); }
TARVIL_REFLECT(InBattleLocationTaskUI, BattleTypeView) { TARVIL_FIELDS(taskObject); }

void BattleTypeView::OnEnable() {
  subscriptions +=
      Network().AddEventListener(ClientEvents::battle::status,
                                 {this, [this](const Ref<GameStatusData>& data) { SetBattleType(data->battleType); }});
  // A status that came before this object was enabled raises no event here, so the stored type is
  // applied at once.
  SetBattleType(CurrentGameStatus::Get()->battleType);
}

void TableControl::SetBattleType(BattleType type) {
  using enum BattleType;
  // A type outside this list, such as solo, gets the single table.
  const bool hasTeams = type == team || type == clan || type == group || type == tournament_group;
  oneTeamTable->SetActive(!hasTeams);
  twoTeamTable->SetActive(hasTeams);
}

void InBattleLocationTaskUI::SetBattleType(BattleType type) {
  taskObject->SetActive(type == BattleType::solo || type == BattleType::team);
}

}  // namespace tarvil::battle
