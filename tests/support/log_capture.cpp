/*
 * Stores log lines from any thread under a mutex and filters them by an inclusive range of levels.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace tarvil {

std::vector<std::string> LogCapture::Lines() const { return Between(LogLevel::Info, LogLevel::Exception); }
std::vector<std::string> LogCapture::Lines(LogLevel level) const { return Between(level, level); }
std::vector<std::string> LogCapture::Errors() const { return Between(LogLevel::Error, LogLevel::Exception); }

int LogCapture::Count(std::string_view text) const {
  const auto hasText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
  // `Lines` returns a copy, so the search runs without the lock and threads can go on logging
  // meanwhile.
  return static_cast<int>(std::ranges::count_if(Lines(), hasText));
}

void LogCapture::Clear() {
  const std::scoped_lock lock(mutex);
  entries.clear();
}

void LogCapture::Add(LogLevel level, std::string_view text) {
  const std::scoped_lock lock(mutex);
  entries.push_back({level, std::string(text)});
}

std::vector<std::string> LogCapture::Between(LogLevel lowest, LogLevel highest) const {
  const std::scoped_lock lock(mutex);
  std::vector<std::string> lines;
  for (const auto& [level, text] : entries) {
    // Relies on the levels being declared in order of severity.
    if (level >= lowest && level <= highest) lines.push_back(text);
  }
  return lines;
}

}  // namespace tarvil
