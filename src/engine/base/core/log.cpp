/*
 * Writes each line to standard error, then hands it to the registered listeners on the same
 * thread. One recursive mutex covers both steps and the listener list, so lines from other threads
 * wait until the listeners are done.
 */
#define SPDLOG_COMPILED_LIB
#define SPDLOG_SHARED_LIB
#include "engine/base/core/log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/base/core/errors.h"
#include "engine/base/core/type_name.h"

namespace tarvil::inline engine {
namespace {

struct Journal {
  Journal() { output.set_pattern("%H:%M:%S.%e %l: %v"); }

  std::recursive_mutex mutex;
  spdlog::logger output{"tarvil", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  // Each points into a living `LogListener`, whose destructor takes it out.
  std::vector<const LogListener::Function*> listeners;
  bool notifying = false;
};

// Never destroyed, because static destructors and late threads still log.
Journal& TheJournal() {
  static Journal& journal = *new Journal;
  return journal;
}

spdlog::level::level_enum OutputLevel(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Log::Exception(const std::exception& error) {
  Write(LogLevel::Exception, ShortTypeName(typeid(error)) + ": " + error.what());
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  Write(level, fmt::vformat(format, args));
}

void Log::Write(LogLevel level, std::string_view message) {
  Journal& journal = TheJournal();
  const std::scoped_lock lock(journal.mutex);
  journal.output.log(OutputLevel(level), spdlog::string_view_t(message.data(), message.size()));
  // Only the thread that is notifying can get here with the flag set, through the recursive mutex.
  // Its nested line is printed but reaches no listener, which stops endless recursion, also when
  // `Guarded` logs a listener that threw.
  if (journal.notifying) return;

  journal.notifying = true;
  // Walked by index, since a listener may register another meanwhile and move the vector's
  // storage.
  for (size_t i = 0; i < journal.listeners.size(); ++i) Guarded([&] { (*journal.listeners[i])(level, message); });
  journal.notifying = false;
}

LogListener::LogListener(Function function) : function(std::move(function)) {
  const std::scoped_lock lock(TheJournal().mutex);
  TheJournal().listeners.push_back(&this->function);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(TheJournal().mutex);
  std::erase(TheJournal().listeners, &function);
}

}  // namespace tarvil::inline engine
