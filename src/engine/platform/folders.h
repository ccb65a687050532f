#pragma once

#include "engine/base/data/files.h"

namespace tarvil::inline engine {

/// Where the game's files are. Any thread may ask.
class Folders {
 public:
  /// What is shipped with the game, read-only: "data" beside the program.
  static Path Packaged();
  /// What the game keeps between runs: by default "tarvil" in the user's data folder. Two folders are two players.
  static Path Persistent();

  static void SetPackaged(const Path& folder);
  static void SetPersistent(const Path& folder);

  /// Makes the persistent folder and tries it out. Throws `std::runtime_error` with a message fit to show the player.
  static void PreparePersistent();
};

}  // namespace tarvil::inline engine
