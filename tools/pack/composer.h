#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/node.h"
#include "pack/source_tree.h"

namespace tarvil::pack {

/// Turns sources into the documents that the game reads: templates expanded, parameters and theme filled in, names
/// turned into ids. It knows nothing of classes; `SceneReader` checks those. Everything throws `DocumentError`.
class Composer {
 public:
  explicit Composer(SourceTree& sources);

  Json ComposeScene(const std::string& file);
  Json ComposeTemplate(const std::string& file);
  Json ComposeDataAsset(const std::string& file);

 private:
  /// One file's objects while they are being added.
  struct Scope {
    /// Tells this use of the file from every other.
    int file;
    int slot = 0;
  };

  Node Expand(const Json& source, Scope& scope, int id);
  Node Use(const Json& use, const Json& arguments, int id);
  const Json& TemplateSource(const Json& use, std::string& file);
  void Apply(Node& node, const Json& source, Scope& scope);
  void AddChildren(Node& node, const Json& children, Scope& scope);
  void ApplyOverrides(Node& node, const Json& overrides, Scope& scope);

  SourceTree& sources;
  Json theme;
  std::map<std::string, Json> imported;
  std::vector<std::string> filesInUse;
  int lastId = 0;
};

}  // namespace tarvil::pack
