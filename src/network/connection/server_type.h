#pragma once

namespace tarvil::inline network {

enum class ServerType {
  Authorization,
  LobbyServer,
  GameServer,
  /// No server: the event was injected locally.
  Unknown,
};

}  // namespace tarvil::inline network
