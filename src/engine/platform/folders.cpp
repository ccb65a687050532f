/*
 * Holds the paths of the shipped data and of the player's files behind one mutex. The defaults
 * come from the program's folder and the environment on first use, and the setters replace them.
 * Preparing the persistent folder works on a copy of its path, so the lock is not held during disk
 * work.
 */
#include "engine/platform/folders.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

namespace tarvil::inline engine {
namespace {

Path UserDataFolder() {
  // A relative value is passed over, as the XDG rules ask, and the search goes on to "HOME" and
  // then to the program's own folder.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && Path(data).is_absolute()) return data;
  if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share";
  return ProgramFolder();
}

struct Places {
  std::mutex mutex;
  Path packaged = ProgramFolder() / "data";
  Path persistent = UserDataFolder() / "tarvil";
};

Places& ThePlaces() {
  static Places places;
  return places;
}

}  // namespace

Path Folders::Packaged() {
  const std::scoped_lock lock(ThePlaces().mutex);
  // Returned by value, so the copy is made under the lock and a later setter cannot change it in
  // the caller's hands.
  return ThePlaces().packaged;
}

Path Folders::Persistent() {
  const std::scoped_lock lock(ThePlaces().mutex);
  return ThePlaces().persistent;
}

void Folders::SetPackaged(const Path& folder) {
  const std::scoped_lock lock(ThePlaces().mutex);
  // Made absolute now, so that a later change of the working directory does not move the folder.
  ThePlaces().packaged = std::filesystem::absolute(folder);
}

void Folders::SetPersistent(const Path& folder) {
  const std::scoped_lock lock(ThePlaces().mutex);
  ThePlaces().persistent = std::filesystem::absolute(folder);
}

void Folders::PreparePersistent() {
  namespace fs = std::filesystem;
  const Path folder = Persistent();
  std::error_code error;
  // The device id in it signs the player in, so other users are kept out.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  // A folder that already exists is no error and keeps its permissions, so only this test finds
  // one that cannot be written. Creating files in a folder needs the right to enter it as well as
  // to write.
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (!error) return;
  throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}.", folder.string(), error.message()));
}

}  // namespace tarvil::inline engine
