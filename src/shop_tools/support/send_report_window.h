#pragma once

#include "core/localization/localization.h"
#include "engine/ui/text/text.h"
#include "ui/windows/modal_window.h"

namespace tarvil::shop_tools {

/// Shows what support needs to know of this device, and prepares a mail to support that carries it.
class SendReportWindow : public Component {
 public:
  /// The report, without the line under which the player writes.
  void ShowWindow();
  void OnSendEmail();
  void OnSendErrorReport();

  /// A value that cannot be read ends the report there.
  static String GetInfo(bool withMessage);
  /// Percent-escapes, with "%20" for a space.
  static String MyEscapeURL(const String& text);

  Handle<ui::ModalWindow> modalWindow;
  Handle<Text> textMessage;
  /// Translates to the support address.
  LString emailFeedBack;

 private:
  void OpenMail(const char* analyticsEvent) const;
};

}  // namespace tarvil::shop_tools
