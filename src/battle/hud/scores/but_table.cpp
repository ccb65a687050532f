/*
 * Flips a flag at each `OpenMenu` call and shows or hides the menu to match; the first call opens
 * it.
 */
#include "battle/hud/scores/but_table.h"

#include "network/protocol/battle_api.h"

namespace tarvil::battle {

TARVIL_REFLECT(ButTable, Component) {
  TARVIL_FIELDS(deadMenu);
  TARVIL_METHODS(OpenMenu);
}

void ButTable::OnStart() {
  subscriptions += Network().AddEventListener(ClientEvents::battle::endGame, {this, [this] { onMenu = false; }});
}

void ButTable::OpenMenu() {
  onMenu = !onMenu;
  deadMenu->SetActive(onMenu);
}

}  // namespace tarvil::battle
