/*
 * Builds a text report on the device, build and account, shows it in a window and sends it by
 * mail. Both buttons end in OpenMail, which puts the report into a mailto link and waits for the
 * answer of the link opener. If the mail did not open, OnMailOpened copies the report to the
 * clipboard and changes the hint.
 */
#include "shop_tools/support/send_report_window.h"

#include <cmath>
#include <functional>

#include "core/game_state/game_info.h"
#include "engine/assets/terms.h"
#include "engine/async/time.h"
#include "engine/base/core/log.h"
#include "engine/base/text/format.h"
#include "engine/base/text/numbers.h"
#include "engine/base/text/text.h"
#include "engine/base/time/date_time.h"
#include "engine/platform/device.h"
#include "engine/platform/outside/link_opener.h"
#include "engine/ui/input/input_system.h"
#include "network/stats/stats_names.h"
#include "shop_tools/analytics/analytics_back_ends.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(SendReportWindow, Component) {
  TARVIL_FIELDS(modalWindow, textMessage, emailFeedBack, textHint, hint, mailNotOpened);
  TARVIL_METHODS(ShowWindow, OnSendEmail, OnSendErrorReport);
}

String SendReportWindow::GetInfo(bool withMessage) {
  const Device& device = Device::Current();
  const Ref<AccountInfo> account = GameInfo::Get().AccountInfo;
  // Each line is a function, so its value is read inside the try block below. If one throws, the
  // lines already joined are kept; with ready strings the failure would come while this list is
  // built, outside the try.
  const std::vector<std::function<std::string()>> lines = {
      [] { return "Information:"; },
      [] { return ""; },
      [] { return "Date: " + WallClock::Now().ToLocal().ToString(); },
      [&] { return "Account id: " + std::string(account ? account->yourUUID : String()); },
      [&] {
        // Without an account or its stats the label stays with an empty value, so the report keeps
        // its shape.
        return "Nickname: " +
               std::string(account && account->stats ? account->stats->GetString(StatsNames::sNickname) : String());
      },
      [&] { return "Version: " + device.applicationVersion; },
      [&] { return "BundleIdentifier: " + device.applicationIdentifier; },
      [&] { return "OSVersion: " + device.operatingSystem; },
      [&] { return "Platform: " + std::string(device.PlatformName()); },
      [] { return ""; },
      [&] { return "Device-Model: " + device.model; },
      [&] { return "DeviceType: " + std::string(device.TypeName()); },
      [&] { return "Memory Mb: " + std::to_string(device.memoryMegabytes); },
      [&] { return "GraphicsShaderLevel: " + std::to_string(device.graphicsShaderLevel); },
      [] { return ""; },
      [&] { return "System language: " + device.systemLanguage; },
      [] { return "Localization current language: " + std::string(Terms::Language()); },
      [] { return "Realtime since startup: " + std::to_string(static_cast<int64_t>(Time::UnscaledNow())); },
      [&] { return std::string("IsDebug: ") + FormatBool(device.isDebugBuild); },
      [] { return ""; },
  };
  std::string report;
  try {
    // The text is added only after line() returns, so a failing line leaves no half behind. The
    // lines after it and the "Message:" heading are then missing too.
    for (const auto& line : lines) report += line() + "\n";
    if (withMessage) report += "Message:\n";
  } catch (const std::exception& error) {
    Log::Warning("SendReportWindow.GetInfo: {}", error.what());
  }
  return report;
}

String SendReportWindow::MyEscapeURL(const String& text) { return EscapeUrl(text); }

void SendReportWindow::ShowWindow() {
  textMessage->SetText(GetInfo(false));
  // Restores the normal hint, which a failed mail may have replaced the last time.
  if (textHint) textHint->SetText(hint.ToString());
  modalWindow->Show();
}

void SendReportWindow::OnSendEmail() { OpenMail("start_send_feedback"); }

void SendReportWindow::OnSendErrorReport() { OpenMail("start_error_report"); }

// The two buttons differ only in the analytics event, which is sent before the link is tried and
// so also counts attempts that open no mail program.
void SendReportWindow::OpenMail(const char* analyticsEvent) {
  AnalyticsEventSender::SendStringEvent(analyticsEvent);
  // Subject and body are escaped because a line break, "&" or "#" in the report would otherwise
  // break or cut the link.
  const std::string link = "mailto:" + std::string(emailFeedBack.ToString()) +
                           "?subject=" + std::string(MyEscapeURL("Report")) +
                           "&body=" + std::string(MyEscapeURL(GetInfo(true)));
  // The answer may come after the window is gone, so the callback holds a handle and checks it
  // instead of using this directly.
  LinkOpener::Get().Open(link, [window = Handle<SendReportWindow>(this)](bool opened) {
    if (window) window->OnMailOpened(opened);
  });
}

void SendReportWindow::OnMailOpened(bool opened) {
  if (opened) return;
  // The player can paste the report into whatever he writes to support with.
  InputSystem::Get().writeClipboard(std::string(GetInfo(true)));
  // The clipboard is filled even when there is no hint text to change.
  if (textHint) textHint->SetText(Format(mailNotOpened.ToString(), emailFeedBack.ToString()));
}

}  // namespace tarvil::shop_tools
