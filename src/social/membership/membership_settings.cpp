/*
 * Ends a save: success goes to listeners and then to analytics, while a refusal is explained in
 * the modal dialog.
 */
#include "social/membership/membership_settings.h"

#include "core/analytics/analytics_service.h"

namespace tarvil::social {

namespace {
/// Both the server's message and the key of its text.
constexpr const char* kBadName = "bad_name";
}  // namespace

TARVIL_RECORD(MembershipSettings, Component, helloText, groupButtonSelectRank, buttonSave, modalQuestionWindow,
              localize, OnAfterSaveEvent)

void MembershipSettings::FinishSave(const Ref<ErrorData>& error, const String& analyticsEvent) {
  if (!error) {
    OnAfterSaveEvent.Invoke();
    return Analytics().SendStringEvent(analyticsEvent);
  }
  ui::ModalQuestionWindow& dialog = *modalQuestionWindow;
  // The dialog keeps its handlers between uses, so those of an earlier question must go before it
  // serves as a plain message.
  dialog.OnPressLeft = dialog.OnPressRight = dialog.OnPressCenter = dialog.OnPressClose = nullptr;
  if (error->message == kBadName) return dialog.Show(localize->Localize(kBadName), ui::WindowButton::Ok);
  dialog.ShowReplyErrorWindow(error);
}

}  // namespace tarvil::social
