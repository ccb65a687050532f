#include "fuzz/fuzz_setup.h"

#include <cstdlib>
#include <filesystem>

#include "engine/platform/folders.h"

namespace tarvil::fuzz {
namespace {

Path& DataFolder() {
  static Path folder;
  return folder;
}

void RemoveDataFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(DataFolder(), ignored);
}

}  // namespace

World& Setup() {
  // The world is never destroyed: the game's own statics, made later, would be gone before it at exit.
  static World* const world = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvil-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    DataFolder() = pattern;
    std::atexit(RemoveDataFolder);
    Folders::SetPersistent(DataFolder());
    return new World;
  }();
  return *world;
}

}  // namespace tarvil::fuzz
