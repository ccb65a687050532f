#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/base/data/ordered_map.h"
#include "engine/platform/outside/json_lines_file.h"
#include "engine/platform/outside/outside_service.h"

namespace tarvil::inline engine {

struct CrashReport {
  enum class Kind { Error, Exception };

  Kind kind = Kind::Error;
  std::string text;
  std::string stackTrace;
  OrderedMap<std::string, std::string> tags;
};

class LocalCrashReporter;

/// Takes reports of errors. It never logs an error itself, so it can be fed from the log.
class CrashReporter : public OutsideService<CrashReporter, LocalCrashReporter> {
 public:
  /// Nothing leaves the machine while the endpoint is empty.
  virtual void SetEndpoint(std::string url) = 0;
  /// Goes with every later report.
  virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
  virtual void Send(const CrashReport& report) = 0;
};

/// Keeps the reports in "crash-reports.jsonl", and posts the same JSON to the endpoint when one is set.
class LocalCrashReporter : public CrashReporter {
 public:
  void SetEndpoint(std::string url) override { endpoint = std::move(url); }
  void SetMetadata(const std::string& key, const std::string& value) override { metadata[key] = value; }
  void Send(const CrashReport& report) override;

  /// Each has "time", "kind" ("error" or "exception"), "text", "stackTrace", "tags" and "metadata".
  std::vector<Json> Reports() const { return file.ReadAll(); }

 private:
  static Task<> Post(std::string url, std::string json);

  std::vector<Task<>> posts;
  std::string endpoint;
  Json metadata = Json::Object();
  JsonLinesFile file{"crash-reports.jsonl"};
};

}  // namespace tarvil::inline engine
