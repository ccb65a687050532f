#pragma once

#include <string>
#include <vector>

#include "engine/base/data/files.h"

namespace tarvil::art {

struct BakeReport {
  /// How many files were made anew.
  int baked = 0;
  std::vector<std::string> errors;
};

/// Bakes the recipes under `source` into the same folders under `output`, skipping those whose sources are unchanged,
/// and deletes what earlier runs made that no recipe yields any more. The ledger of what was made from what is kept
/// beside `output`.
BakeReport BakeFolder(const Path& source, const Path& output);

}  // namespace tarvil::art
