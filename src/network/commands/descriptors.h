#pragma once

#include "engine/reflect/reflect.h"
#include "network/connection/server_type.h"

namespace tarvil::inline network {

/// The parameters of a command that takes none.
struct NoParams : Record {};
/// The reply of a command that returns nothing.
struct NoReply : Record {};

/// A command: its name on the wire, what it takes and returns, and the server it goes to.
template <class TParams, class TReply>
struct ApiMethod {
  using Params = TParams;
  using Reply = TReply;

  const char* commandName;
  ServerType serverType = ServerType::LobbyServer;
};

/// An event: its name on the wire, and the record that its data is read into. Any server may send it.
template <class T>
struct ApiEvent {
  using Data = T;

  const char* eventName;
};

/// A text as a template argument.
template <size_t kSize>
struct WireName {
  constexpr WireName(const char (&name)[kSize]) { std::copy_n(name, kSize, text); }

  char text[kSize];
};

}  // namespace tarvil::inline network
