#include "social/membership/page_actions.h"

#include "core/analytics/analytics_service.h"
#include "ui/service/ui_service.h"

namespace tarvil::social {

void AskToConfirm(const String& question, Callback<> onYes) {
  const auto dialog = ui::Ui().GetModalQuestionWindow();
  dialog->OnPressLeft = dialog->OnPressCenter = dialog->OnPressClose = nullptr;
  dialog->OnPressRight = std::move(onYes);
  dialog->ShowDialog(question, ui::WindowButton::No, ui::WindowButton::Yes);
}

ReplyCallback<NoReply> ReportSuccess(String analyticsEvent) {
  return [analyticsEvent](const NetworkReply<NoReply>& reply) {
    if (!reply.HasError()) Analytics().SendStringEvent(analyticsEvent);
  };
}

}  // namespace tarvil::social
