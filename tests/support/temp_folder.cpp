/*
 * Creates a folder with a unique name under the system's temporary directory and deletes the whole
 * tree on destruction.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace tarvil {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "tarvil-test-XXXXXX";
  // mkdtemp replaces the six X's in place, so `name` holds the real path afterwards.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + name);
  path = name;
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace tarvil
