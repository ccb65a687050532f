/*
 * Declares the group kind and the registration of its commands.
 */
#pragma once

#include "standin/social/bands.h"

namespace tarvil::standin {

extern const BandKind kGroups;

void AddGroupCommands(Commands& commands);

}  // namespace tarvil::standin
