#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pack/package.h"
#include "pack/source_tree.h"

namespace tarvil::pack {

class Composer;

/// Composes the sources, sorts them into the game's resources and its bundles, and checks them by loading each with
/// the game's own readers. It needs a `World` to load them in.
class Packer {
 public:
  explicit Packer(const std::vector<Path>& roots);

  /// "file:line: what is wrong", one for each file that has a mistake.
  const std::set<std::string>& Errors() const { return errors; }

  /// Writes `data/`, which ships with the game, and `server-content/`, which the stand-in server serves.
  void Write(const Path& folder);

 private:
  void Gather();
  void Add(Composer& composer, const std::string& file);
  void AddTerms(const std::string& file);
  Package& PackageFor(const std::string& file);
  void Check();
  void CheckEntries(const Package& package);
  void Blaming(const std::string& file, const auto& work);

  SourceTree sources;
  std::shared_ptr<Package> resources = std::make_shared<Package>();
  std::map<std::string, std::shared_ptr<Package>> bundles;
  std::map<std::string, Json> terms;
  std::set<std::string, std::less<>> sceneNames;
  std::set<std::string> errors;
};

}  // namespace tarvil::pack
