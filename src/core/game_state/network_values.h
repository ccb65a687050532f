#pragma once

#include "core/services/service.h"
#include "engine/base/core/tracked.h"
#include "engine/base/text/string.h"

namespace tarvil::inline core {

/// The server's domain, and the addresses made from it.
class NetworkValues : public Tracked, public IService {
 public:
  static constexpr std::string_view kFileNameManifest = "resources/manifest.json";
  static constexpr std::string_view kFileNameAssetsConfiguration = "AssetsConfiguration.json.txt";

  /// What start-up begins with. The command line may name another.
  static inline String defaultDomen = "localhost:8470";

  static NetworkValues& Get();

  NetworkValues() { SetWorkServerDomain(defaultDomen); }

  void SetWorkServerDomain(String domain);
  String GetUrlToAssetsConfiguration() const { return assetBundlesServer + kFileNameAssetsConfiguration; }

  String workDomen;
  /// The authorization server.
  String workUrlWebSocket;
  String workUrlManifestResources;
  /// The root of the downloadable content; it ends with a slash.
  String assetBundlesServer;
};

}  // namespace tarvil::inline core
