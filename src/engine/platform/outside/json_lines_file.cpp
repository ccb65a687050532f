/*
 * Adds JSON values to a text file, one a line, and reads them back in the order they were written.
 */
#include "engine/platform/outside/json_lines_file.h"

#include <fstream>

#include "engine/base/core/errors.h"
#include "engine/base/text/text.h"
#include "engine/platform/folders.h"

namespace tarvil::inline engine {
namespace {

constexpr uintmax_t kMaxFileSize = 1024 * 1024;

}  // namespace

void JsonLinesFile::Append(const Json& entry) const {
  const Path path = Folders::Persistent() / name;
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  // The size is taken before the write, so the last entry may carry a file past the limit. A
  // missing file sets `error`, which skips the renaming.
  if (!error && size > kMaxFileSize) std::filesystem::rename(path, Path(path) += ".old", error);
  std::ofstream(path, std::ios::app) << DecodeUtf8(entry.Dump()) << '\n';
}

std::vector<Json> JsonLinesFile::ReadAll() const {
  std::vector<Json> entries;
  std::ifstream file(Folders::Persistent() / name);
  for (std::string line; std::getline(file, line);) {
    try {
      entries.push_back(Json::Parse(line));
    } catch (const FormatError&) {
      // A broken line costs only itself; the entries after it are still read.
      continue;
    }
  }
  return entries;
}

}  // namespace tarvil::inline engine
