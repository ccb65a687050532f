#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/core/log.h"

namespace tarvil {

/// Collects what any thread logs for as long as it lives.
class LogCapture {
 public:
  std::vector<std::string> Lines() const;
  std::vector<std::string> Lines(LogLevel level) const;
  std::vector<std::string> Warnings() const { return Lines(LogLevel::Warning); }
  /// Errors and exceptions.
  std::vector<std::string> Errors() const;

  /// The number of lines that contain `text`.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear();

 private:
  struct Entry {
    LogLevel level;
    std::string text;
  };

  void Add(LogLevel level, std::string_view text);
  std::vector<std::string> Between(LogLevel lowest, LogLevel highest) const;

  mutable std::mutex mutex;
  std::vector<Entry> entries;
  LogListener listener{[this](LogLevel level, std::string_view text) { Add(level, text); }};
};

}  // namespace tarvil
