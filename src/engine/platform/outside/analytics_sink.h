#pragma once

#include <string_view>

#include "engine/platform/outside/json_lines_file.h"
#include "engine/platform/outside/outside_service.h"

namespace tarvil::inline engine {

class LocalAnalyticsSink;

/// Where the analytics back ends put their calls.
class AnalyticsSink : public OutsideService<AnalyticsSink, LocalAnalyticsSink> {
 public:
  /// `Record("tracker", "event", {{"name", "open_shop"}})`
  virtual void Record(std::string_view backEnd, std::string_view call, const Json& data) = 0;
};

/// Keeps the calls in "analytics.jsonl".
class LocalAnalyticsSink : public AnalyticsSink {
 public:
  void Record(std::string_view backEnd, std::string_view call, const Json& data) override {
    file.Append({{"backEnd", backEnd}, {"call", call}, {"data", data}});
  }

  std::vector<Json> Calls() const { return file.ReadAll(); }

 private:
  JsonLinesFile file{"analytics.jsonl"};
};

}  // namespace tarvil::inline engine
