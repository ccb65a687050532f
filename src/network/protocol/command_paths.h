#pragma once

#include "engine/base/list.h"
#include "engine/base/string.h"

namespace tarvil::inline network {

/// The name of every command in `ClientApi`, after that of its area: "battle/game.ready".
List<String> CommandPaths();

}  // namespace tarvil::inline network
