/*
 * Rebuilds the stored addresses from one domain, so that they change together; assigning workDomen
 * directly would leave the others stale.
 */
#include "core/game_state/network_values.h"

#include "core/services/services.h"

namespace tarvil::inline core {

NetworkValues& NetworkValues::Get() { return Services::GetOrCreate<NetworkValues>(); }

void NetworkValues::SetWorkServerDomain(String domain) {
  workDomen = std::move(domain);
  // The argument has been moved from, so the addresses read the member.
  workUrlWebSocket = fmt::format("ws://api.{}/client", workDomen);
  workUrlManifestResources = fmt::format("http://{}/{}", workDomen, kFileNameManifest);
  assetBundlesServer = fmt::format("http://{}/assets/", workDomen);
}

}  // namespace tarvil::inline core
