/*
 * Writes each report to a local file and, when an endpoint is set, posts the same JSON from a
 * coroutine. The file comes first, so a report is kept even when its post fails or is left out.
 */
#include "engine/platform/outside/crash_reporter.h"

#include "engine/base/core/log.h"
#include "engine/base/time/date_time.h"
#include "engine/platform/http_tasks.h"

namespace tarvil::inline engine {
namespace {

/// An error on every frame must not use up the process's sockets.
constexpr size_t kMaxPostsAtOnce = 8;

}  // namespace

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

  // Finished posts are cleared first, so that only those under way count. With eight under way, a
  // ninth report is written to the file but not posted.
  std::erase_if(posts, [](const Task<>& post) { return post.IsDone(); });
  if (!endpoint.empty() && posts.size() < kMaxPostsAtOnce) posts.push_back(Post(endpoint, entry.Dump()));
}

// The strings are taken by value because the coroutine outlives the call. Failures are logged as
// warnings, since an error could come back here as a new report.
Task<> LocalCrashReporter::Post(std::string url, std::string json) {
  try {
    const HttpResponse response = co_await HttpPostJson(url, json);
    if (response.IsError()) Log::Warning("A crash report was not delivered: {}", response.error);
  } catch (const std::exception& error) {
    Log::Warning("A crash report was not sent: {}", error.what());
  }
}

}  // namespace tarvil::inline engine
