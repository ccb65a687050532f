#pragma once

#include "engine/base/list.h"
#include "engine/base/string.h"
#include "engine/reflect/type.h"
#include "network/connection/server_type.h"

namespace tarvil::inline network {

/// One command that the client can send.
struct CatalogueEntry {
  /// The group of `ClientApi` it is listed under: "battle".
  String area;
  String commandName;
  ServerType serverType = ServerType::LobbyServer;
  const Type* params = nullptr;
  const Type* reply = nullptr;
};

/// Every command that the client can send, each once: the descriptors of `ClientApi` by area, then the commands that
/// are classes of their own, under "account", "cheat", "matchmaking" and "shop".
List<CatalogueEntry> CommandCatalogue();

/// The name of every command in the catalogue, after that of its area: "battle/game.ready".
List<String> CommandPaths();

}  // namespace tarvil::inline network
