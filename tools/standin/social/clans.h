/*
 * Declares the clan kind, its commands and the clan record that ratings also use.
 */
#pragma once

#include "standin/social/bands.h"

namespace tarvil::standin {

extern const BandKind kClans;

void AddClanCommands(Commands& commands);
Json ClanRecord(const Realm& realm, const Band& clan);

}  // namespace tarvil::standin
