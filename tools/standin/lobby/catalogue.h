#pragma once

#include "standin/lobby/commands.h"

namespace tarvil::standin {

/// The "model." commands about items and the world.
void AddCatalogueCommands(Commands& commands);

}  // namespace tarvil::standin
