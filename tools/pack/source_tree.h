#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/data/files.h"
#include "engine/base/data/json.h"

namespace tarvil::pack {

/// The asset sources: several folders seen as one. Every value of a document remembers its file and line.
class SourceTree {
 public:
  /// Folders that do not exist are passed over, and so are art recipes and hidden files.
  explicit SourceTree(const std::vector<Path>& roots);

  /// By name: the path below the root, with its extensions.
  const std::map<std::string, Path>& Files() const { return files; }
  bool Has(const std::string& name) const { return files.contains(name); }
  std::string Bytes(const std::string& name) const;

  /// A YAML file. "./name" has become a whole asset path. Throws `DocumentError`.
  const Json& Document(const std::string& name);

  /// A null value that stands for the first line of a file, to blame for what has no line of its own.
  Json StartOf(const std::string& name);
  uint32_t AddOrigin(const std::string& name, int line);
  /// "folder/file.yaml:12"; empty for an unknown origin.
  std::string Locate(uint32_t origin) const;

 private:
  struct Origin {
    const Path* file;
    int line;
  };

  std::map<std::string, Path> files;
  std::map<std::string, Json> documents;
  std::vector<Origin> origins;
};

}  // namespace tarvil::pack
