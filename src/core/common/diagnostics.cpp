#include "core/common/diagnostics.h"

#include <fstream>

#include "engine/base/text/text.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "network/json/pretty_json.h"

namespace tarvil::inline core {
namespace {

constexpr std::string_view kSeparator = "**********************************************\n";

}  // namespace

void LogToFile::PrettyFormatJsonLog(const String& json, const String& fileName) {
  AppendBlock(fullUrl + "\n" + urlPrefix, json, fileName);
}

void LogToFile::PrettyEventFormatJsonLog(const String& json, const String& name, const String& fileName) {
  if (Device::Current().IsMobile() || !Device::Current().isDebugBuild) return;
  AppendBlock(name, json, Contains(name, "battle") ? InitLogBattle() + "_battle_" + fileName : fileName);
}

void LogToFile::AppendBlock(const String& heading, const String& json, const String& fileName) {
  if (dontWriteDoubleCommand && oldString == json) return;
  oldString = json;

  const Path folder = Folders::Persistent() / dirName.str();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  SaveToFile(fmt::format("{}{}\n{}\n{}\n", kSeparator, heading, GetDateTime(), PrettyJson::FormatJson(json)),
             folder / fileName.str());
}

void LogToFile::SaveToFile(std::string_view text, const Path& path) { std::ofstream(path, std::ios::app) << text; }

String LogToFile::GetDateTime() { return DateTime::Now().ToString("d/M/yyyy HH:mm:ss"); }

String LogToFile::InitLogBattle() {
  static const DateTime dataNowStart = DateTime::Now();
  return dataNowStart.ToString("d_M_yyyy_HH_mm_ss");
}

void StatusToFile::PrettyFormatJsonLog(const String&) { SaveToFile(kSeparator); }

void StatusToFile::SaveToFile(std::string_view text) {
  LogToFile::SaveToFile(text, Folders::Persistent() / logFilePath.str());
}

void TimeProfiler::Start() {
  start = Clock::now();
  end.reset();
}

void TimeProfiler::End() {
  if (start && !end) end = Clock::now();
}

String TimeProfiler::GetTime() {
  const auto elapsed = start ? end.value_or(Clock::now()) - *start : Clock::duration();
  return fmt::format("{}ms", std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void DirectoryUtils::GetFileRecursive(const Path& folder, List<String>& paths) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_directory(ignored)) {
      // A link to a folder could lead round in a circle.
      if (!entry->is_symlink(ignored)) GetFileRecursive(entry->path(), paths);
    } else if (!paths.Contains(entry->path().string())) {
      paths.Add(entry->path().string());
    }
  }
}

}  // namespace tarvil::inline core
