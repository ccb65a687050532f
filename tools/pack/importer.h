#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data/json.h"

namespace tarvil::pack {

/// Define one, as a constant, to let scene files `use:` files of another kind than YAML.
struct Importer {
  /// Gives the file as a template's source would describe it. `assetPath` is how that source may refer to the file.
  using Function = Json (*)(const std::string& bytes, const std::string& assetPath);

  Importer(std::string_view extension, Function import) : extension(extension), import(import) {
    All().push_back(this);
  }

  static std::vector<const Importer*>& All() {
    static std::vector<const Importer*> all;
    return all;
  }

  std::string_view extension;
  Function import;
};

}  // namespace tarvil::pack
