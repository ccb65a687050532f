#pragma once

#include "core/server_data/preload_server_constants_service.h"
#include "core/services/services.h"

namespace tarvil::metagame {

/// In the server's order; empty until its constants have been loaded.
inline List<Ref<LocationDescriptionFromServer>> ServerLocations() {
  const auto constants = Services::Get<PreloadServerConstantsService>();
  if (!constants) return nullptr;
  return constants->LocationDescriptionFromServer.Where([](const auto& location) { return location != nullptr; });
}

inline Ref<LocationDescriptionFromServer> FindServerLocation(const String& name) {
  return ServerLocations().Find([&](const auto& location) { return location->name == name; });
}

}  // namespace tarvil::metagame
