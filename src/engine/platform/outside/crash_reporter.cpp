#include "engine/platform/outside/crash_reporter.h"

#include "engine/base/date_time.h"

namespace tarvil::inline engine {

void LocalCrashReporter::Send(const CrashReport& report) {
  Json tags = Json::Object();
  for (const auto& [name, value] : report.tags) tags[name] = value;
  const Json entry = {{"time", WallClock::Now().ToUtc().ToString("yyyy-MM-ddTHH:mm:ssZ")},
                      {"kind", report.kind == CrashReport::Kind::Error ? "error" : "exception"},
                      {"text", report.text},
                      {"stackTrace", report.stackTrace},
                      {"tags", tags},
                      {"metadata", metadata}};
  file.Append(entry);
}

}  // namespace tarvil::inline engine
