#pragma once

#include <memory>

#include "engine/base/core/event.h"
#include "network/events/server_event.h"

namespace tarvil::inline network {

/// A command or an event as a debug window shows it.
struct DebugInfoApiQuery : Record {
  String apiName;
  String errorJsonString;
  String id;
  bool isSelect = false;
  /// The parameters.
  String prettyJsonString;
  String replyJsonString;
  /// The whole request.
  String sendJsonString;
  String serverType;
};

/// Watches the traffic, on the main thread.
class IApiMonitor {
 public:
  virtual ~IApiMonitor() = default;

  virtual void UpdateFreeCountQuery(int32_t count) = 0;
  virtual void UpdateCountQuery(int32_t count) = 0;
  virtual void Update(const Ref<DebugInfoApiQuery>& info) = 0;
  virtual void UpdateEvent(const SeverEventJson& event) = 0;
  virtual void UpdateDontFindEventHandler(const SeverEventJson& event) = 0;
  virtual void Log(const Ref<DebugInfoApiQuery>& /*info*/) {}
  virtual void LogEvent(const Ref<DebugInfoApiQuery>& /*info*/) {}
  virtual void LogEventNoFind(const Ref<DebugInfoApiQuery>& /*info*/) {}
};

/// Forwards to the monitor, when one is installed.
class ApiMonitorConnector {
 public:
  static void UpdateFreeCountQuery(int32_t count) { Forward(&IApiMonitor::UpdateFreeCountQuery, count); }
  static void UpdateCountQuery(int32_t count) { Forward(&IApiMonitor::UpdateCountQuery, count); }
  static void Update(const Ref<DebugInfoApiQuery>& info) { Forward(&IApiMonitor::Update, info); }
  static void UpdateEvent(const SeverEventJson& event) { Forward(&IApiMonitor::UpdateEvent, event); }
  static void UpdateDontFindEventHandler(const SeverEventJson& event) {
    Forward(&IApiMonitor::UpdateDontFindEventHandler, event);
  }
  static void Log(const Ref<DebugInfoApiQuery>& info) { Forward(&IApiMonitor::Log, info); }
  static void LogEvent(const Ref<DebugInfoApiQuery>& info) { Forward(&IApiMonitor::LogEvent, info); }
  static void LogEventNoFind(const Ref<DebugInfoApiQuery>& info) { Forward(&IApiMonitor::LogEventNoFind, info); }

  static inline std::unique_ptr<IApiMonitor> apiMonitor;

 private:
  static void Forward(auto method, const auto& argument) {
    if (apiMonitor) std::invoke(method, apiMonitor, argument);
  }
};

/// The monitor that a debug window listens to.
class ApiDebugger final : public IApiMonitor {
 public:
  void UpdateFreeCountQuery(int32_t count) override { OnFreeCountQuery.Invoke(count); }
  void UpdateCountQuery(int32_t count) override { OnCountQuery.Invoke(count); }
  void Update(const Ref<DebugInfoApiQuery>& info) override { OnUpdate.Invoke(info); }
  void UpdateEvent(const SeverEventJson& event) override;
  void UpdateDontFindEventHandler(const SeverEventJson& event) override { UpdateEvent(event); }

  static inline Event<Ref<DebugInfoApiQuery>> OnUpdate;
  static inline Event<int32_t> OnCountQuery;
  static inline Event<int32_t> OnFreeCountQuery;
};

}  // namespace tarvil::inline network
