/*
 * Helps the clan and group pages ask before acting, explain beforehand why a join would fail, and
 * log a command that succeeded.
 */
#include "social/membership/page_actions.h"

#include "core/analytics/analytics_service.h"
#include "core/game_state/game_info.h"
#include "core/localization/localization.h"
#include "ui/service/ui_service.h"

namespace tarvil::social {

void AskToConfirm(const String& question, Callback<> onYes) {
  const auto dialog = ui::Ui().GetModalQuestionWindow();
  // The dialog is shared, so handlers left by its previous user are dropped; No and closing then
  // do nothing here.
  dialog->OnPressLeft = dialog->OnPressCenter = dialog->OnPressClose = nullptr;
  dialog->OnPressRight = std::move(onYes);
  dialog->ShowDialog(question, ui::WindowButton::No, ui::WindowButton::Yes);
}

String JoinRefusal(bool closed, int32_t minRank) {
  if (closed) return Localization::GetGroupClan("takes_no_requests");
  const Ref<AccountInfo>& account = GameInfo::Get().AccountInfo;
  // An equal rank is enough: with `minRank` 5, rank 4 is refused and rank 5 passes.
  if (account && StatsTools::GetRank(account->stats) < minRank) return Localization::GetGroupClan("rank_too_low");
  return {};
}

ReplyCallback<NoReply> ReportSuccess(String analyticsEvent) {
  return [analyticsEvent](const NetworkReply<NoReply>& reply) {
    if (!reply.HasError()) Analytics().SendStringEvent(analyticsEvent);
  };
}

}  // namespace tarvil::social
