#pragma once

#include <filesystem>

#include "bench/rows.h"

namespace tarvil::bench {

/// The words that ask for the rebuild rows. They build a copy of the project from nothing, which takes many minutes,
/// so they run only when asked for by name.
constexpr std::string_view kRebuildRows = "rebuild";

/// Builds a copy of the project cold, without the compiler cache and with as many jobs as the machine has cores, then
/// again after a change to one screen's source and after one to a scene file; each rebuild is held against 3% of the
/// cold build.
void AddRebuildRows(Table& table, const std::filesystem::path& projectFolder);

}  // namespace tarvil::bench
