#pragma once

#include <chrono>
#include <optional>

#include "engine/base/data/files.h"
#include "engine/base/data/list.h"
#include "engine/base/text/string.h"
#include "engine/base/time/date_time.h"

namespace tarvil::inline core {

/// Appends JSON to log files in the persistent folder. A write that fails is dropped.
class LogToFile {
 public:
  static void PrettyFormatJsonLog(const String& json, const String& fileName);
  /// Only in a debug build on a desktop. The events of battles go to a file of their own for each run.
  static void PrettyEventFormatJsonLog(const String& json, const String& name, const String& fileName);
  static void SaveToFile(std::string_view text, const Path& path);

  static String GetDateTime();
  /// The time of the first call, as it stands in the battle log's name.
  static String InitLogBattle();

  static inline String dirName = "LogApi";
  static inline String urlPrefix;
  static inline String fullUrl;
  /// Skips a block whose JSON is that of the block before it.
  static inline bool dontWriteDoubleCommand = true;

 private:
  static void AppendBlock(const String& heading, const String& json, const String& fileName);

  static inline std::optional<String> oldString;
};

class StatusToFile {
 public:
  /// Writes only the separator line.
  static void PrettyFormatJsonLog(const String& json);
  static void SaveToFile(std::string_view text);
  static String GetDateTime() { return LogToFile::GetDateTime(); }

  static inline String logFilePath = "status.txt";
};

/// One stopwatch for quick measurements.
class TimeProfiler {
 public:
  static void Start();
  static void End();
  /// "12ms"
  static String GetTime();

 private:
  using Clock = std::chrono::steady_clock;

  static inline std::optional<Clock::time_point> start;
  static inline std::optional<Clock::time_point> end;
};

class DirectoryUtils {
 public:
  /// Adds every file in and below the folder that is not listed yet. A folder that cannot be listed is skipped.
  static void GetFileRecursive(const Path& folder, List<String>& paths);
};

}  // namespace tarvil::inline core
