#pragma once

#include <memory>
#include <thread>

#include "engine/base/core/log.h"
#include "engine/base/data/ordered_map.h"
#include "engine/platform/outside/crash_reporter.h"
#include "engine/scene/component.h"
#include "shop_tools/version/version_label.h"

namespace tarvil::shop_tools {

/// Sends every error and exception that the main thread logs to the crash reports, with tags of the device and the
/// build. One lives for the whole run; a later copy removes itself.
class CrashReportEvents : public Component {
 public:
  void Init();
  void BuildTags();
  void LogHandler(LogLevel level, std::string_view text, std::string_view stackTrace);

  static Handle<CrashReportEvents> Instance() { return instance; }

  Ref<BuildInfoAsset> buildInfoAsset;
  /// Where reports go, else the preference "CrashReportEvents.apiKey". With neither they stay on this machine.
  String apiKey;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  static inline Handle<CrashReportEvents> instance;

  CrashReporter* m_client = nullptr;
  OrderedMap<std::string, std::string> m_tags;
  std::unique_ptr<LogListener> listener;
  std::thread::id mainThread;
};

}  // namespace tarvil::shop_tools
