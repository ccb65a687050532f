/*
 * Asks the player about an incoming friend request in a modal window and sends the answer to the
 * server. Check is the hub: a change in the requests, a change of IsEnableUi and the end of the
 * pause after an answer lead to it, and it picks the request for Ask. The window's buttons call
 * the accept or decline method, and both go through Answer.
 */
#include "social/friends/model/friends_service_ui.h"

#include "core/analytics/analytics_service.h"
#include "core/services/service_templates.h"
#include "engine/async/waits.h"
#include "engine/base/text/format.h"
#include "network/protocol/friends_api.h"
#include "social/friends/model/friends_service.h"
#include "ui/service/ui_service.h"

namespace tarvil::social {

TARVIL_RECORD(FriendsServiceUi, Component, textLocalizedFriend, modalQuestionWindow)

Handle<FriendsServiceUi> FriendsServiceUi::Create() {
  return ServiceTemplates::CreateServiceFromTemplate<FriendsServiceUi>();
}

void FriendsServiceUi::OnStart() {
  Friends().OnFriendsRequestsIncoming.Subscribe(this, &FriendsServiceUi::Check);
  ui::Ui().IsEnableUi.Subscribe(this, &FriendsServiceUi::Check);
}

void FriendsServiceUi::Check() {
  if (!ui::Ui().IsEnableUi.Get()) return modalQuestionWindow->Hide();
  if (modalQuestionWindow->IsShow()) return;
  const auto first =
      Friends().IncomingRequestDatas.Find([](const auto& request) { return request->author != nullptr; });
  if (first) Ask(first->author->uuid, first->author->nickname);
}

Task<> FriendsServiceUi::CheckAfterPause() {
  constexpr double kSeconds = 3;
  // Check takes the first request in the list, so without the pause it could ask again about one
  // that the list still holds.
  co_await Delay(kSeconds);
  Check();
}

void FriendsServiceUi::Ask(const String& authorUuid, const String& nickname) {
  auto& dialog = *modalQuestionWindow;
  dialog.ShowDialog(Format(textLocalizedFriend.ToString(), nickname), Localization::GetFriend("request_title"),
                    ui::WindowButton::Reject, ui::WindowButton::Accept);
  // The uuid is captured by value, because the reference given to Ask may be gone by the time a
  // button is pressed.
  dialog.OnPressLeft = dialog.OnPressClose = {this, [this, authorUuid] { OnRequestDeclineToFriend(authorUuid); }};
  dialog.OnPressRight = {this, [this, authorUuid] { OnAcceptRequestToFriend(authorUuid); }};
}

void FriendsServiceUi::Answer(auto command, const String& authorUuid, const char* analyticsEvent) {
  if (!Friends().HasRequestFrom(authorUuid)) return;
  // Check leaves a visible window alone, so this one must be hidden before the next question can
  // come up.
  modalQuestionWindow->Hide();
  Network().SendWithBlocking(command, {.value = authorUuid}, {this, &FriendsServiceUi::CheckAfterPause});
  Analytics().SendStringEvent(analyticsEvent);
}

void FriendsServiceUi::OnAcceptRequestToFriend(const String& authorUuid) {
  Answer(ClientApi::friendsApi::request_accept, authorUuid, "accept_request_friend");
}

void FriendsServiceUi::OnRequestDeclineToFriend(const String& authorUuid) {
  Answer(ClientApi::friendsApi::request_decline, authorUuid, "decline_request_friend");
}

}  // namespace tarvil::social
