/*
 * Reads whole files, replaces them through a temporary file, checks file names and finds the
 * program's folder. Reading reports failure as an empty optional, while replacing throws.
 */
#include "engine/base/data/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <unistd.h>

#include "engine/base/core/errors.h"

namespace tarvil::inline engine {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

}  // namespace

std::optional<std::string> ReadFile(const Path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank after its size was taken counts as unreadable; one that grew is cut at the
  // old size.
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
  return bytes;
}

void ReplaceFile(const Path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // Being in the same folder keeps the rename within one file system.
  const Path temporary = Path(path) += ".writing";
  ScopeGuard discard([&] { std::remove(temporary.c_str()); });

  const File file(std::fopen(temporary.c_str(), "wb"));
  // `fflush` hands the buffered bytes to the system and `fsync` then puts them on disk; both must
  // come before the rename.
  const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                       std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  if (!written) throw std::system_error(errno, std::generic_category(), "Cannot write " + path.string());
  std::filesystem::rename(temporary, path);
  discard.Dismiss();
}

bool IsPlainFileName(std::string_view name) {
  using namespace std::string_view_literals;
  // The `sv` suffix keeps the NUL in the set, where a plain literal would end before it.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

Path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace tarvil::inline engine
