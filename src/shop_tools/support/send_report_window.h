#pragma once

#include "core/localization/localization.h"
#include "engine/ui/text/text.h"
#include "ui/windows/modal_window.h"

namespace tarvil::shop_tools {

/// Shows what support needs to know of this device, and opens the mail program with a mail to support that carries it.
/// The player writes what happened in that mail; when no mail program takes it, the report goes to the clipboard and
/// the window says where to write.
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
  /// Says what the buttons do, or, after a mail that no program took, `mailNotOpened`.
  Handle<Text> textHint;
  LString hint;
  /// "{0}" is the support address.
  LString mailNotOpened;

 private:
  void OpenMail(const char* analyticsEvent);
  void OnMailOpened(bool opened);
};

}  // namespace tarvil::shop_tools
