#pragma once

#include "engine/base/data/list.h"
#include "engine/base/text/string.h"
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

/// One event that the client listens for.
struct EventCatalogueEntry {
  /// The group of `ClientEvents` it is listed under, or "named" for the events that are classes of their own.
  String area;
  String eventName;
  /// The record that its data is read into.
  const Type* data = nullptr;
};

/// Every event that the client listens for. One name may come twice, read into different records.
List<EventCatalogueEntry> EventCatalogue();

/// The name of every command in the catalogue, after that of its area: "battle/game.ready".
List<String> CommandPaths();

}  // namespace tarvil::inline network
