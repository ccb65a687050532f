#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace tarvil::inline engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The log, on standard error. Any thread may write to it.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  static void Exception(const std::exception& error);
  static void Write(LogLevel level, std::string_view message);

 private:
  static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Hears every log line for as long as it lives, one line at a time, on the thread that wrote the line.
/// What the listener itself logs is not handed back to it.
class LogListener {
 public:
  using Function = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Function function);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  Function function;
};

}  // namespace tarvil::inline engine
