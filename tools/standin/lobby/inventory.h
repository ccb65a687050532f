#pragma once

#include "standin/lobby/commands.h"
#include "standin/model/equipment.h"

namespace tarvil::standin {

void AddInventoryCommands(Commands& commands);
Json InventoryRecord(const Realm& realm, const Player& player);

/// Adds the item unless it is owned already. A player's first item becomes the active one.
void GiveItem(Realm& realm, const ItemKind& kind, Player& player, const Goods& goods);
/// Takes one battle off the camouflages and additions in use.
void WearOutFittings(Realm& realm, Player& player);
/// Sets the timers of the deliveries that were under way when the server last stopped.
void ResumeDeliveries(Realm& realm);

}  // namespace tarvil::standin
