/*
 * Takes the player out of a battle: tells the server, reports the event, then loads the scene that
 * an asset gives for the battle's type.
 */
#include "battle/matchmaking/battle_exit_button.h"

#include "battle/matchmaking/battle_query_ui.h"
#include "battle/matchmaking/model/current_game_status.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"

namespace tarvil::battle {

TARVIL_REFLECT(SceneByBattleType::Item) { TARVIL_FIELDS(battleType, scene); }
TARVIL_REFLECT(SceneByBattleType, Asset) { TARVIL_FIELDS(defaultScene, items); }

TARVIL_REFLECT(BattleExitButton, Component) {
  TARVIL_FIELDS(selector, sceneManager);
  TARVIL_METHODS(OnButtonClick, Leave);
}

String SceneByBattleType::SceneNameFor(BattleType battleType) const {
  const int index = items.FindIndex([&](const Item& item) { return item.battleType == battleType; });
  // A negative index means that no item has this type, so only the types that lead somewhere other
  // than `defaultScene` need an item.
  return (index < 0 ? defaultScene : items[index].scene).SceneName();
}

void BattleExitButton::Leave() { Network().Send(ClientApi::battle::leave); }

void BattleExitButton::OnButtonClick() {
  Leave();
  const auto status = CurrentGameStatus::Get();
  ReportBattleEvent("game_leave", status->battleType, status->location);
  sceneManager->LoadScene(selector->SceneNameFor(status->battleType));
}

}  // namespace tarvil::battle
