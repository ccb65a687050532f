#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/data/list.h"
#include "pack/package.h"

namespace tarvil::pack {

/// Where each bundle lives, as assets/bundles/bundles.yaml has it.
struct BundlePlan {
  static BundlePlan Read(const Json& source);

  bool Has(const String& name) const;
  /// Writes each bundle to the game's packaged folder or to the server's, with the lists that describe them.
  void Write(const std::map<std::string, std::shared_ptr<Package>>& bundles, const Path& packaged,
             const Path& served) const;

  String bundleId;
  List<String> shipped;
  List<String> atStart;
  List<String> onDemand;
};

void WriteIfChanged(const Path& file, const std::string& bytes);

}  // namespace tarvil::pack
