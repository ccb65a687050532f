#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvil::inline engine {

using Path = std::filesystem::path;

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const Path& path);

/// Writes, syncs and renames, so that a kill at any moment leaves the old file or the new one. Makes missing folders.
/// Throws `std::system_error`.
void ReplaceFile(const Path& path, std::string_view bytes);

/// Whether a name from outside can be joined to a folder without leaving it.
bool IsPlainFileName(std::string_view name);

/// The folder of the running program.
Path ProgramFolder();

}  // namespace tarvil::inline engine
