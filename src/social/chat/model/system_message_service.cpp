/*
 * Collects the messages of the two service channels, from their histories after each sign-in and
 * from live pushes, and shows them one at a time in a pop-up. Both sources meet in PushMessage,
 * which drops ids it has seen and queues the rest. ShowNextMessage takes one from the queue, and
 * OnClose reports it as read and asks for the next.
 */
#include "social/chat/model/system_message_service.h"

#include "core/game_state/lobby_authorization_service.h"
#include "core/services/service_templates.h"
#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "network/protocol/chat_api.h"

namespace tarvil::social {

TARVIL_RECORD(SystemMessageService, Component, headerLocalize, modalQuestionWindow)

namespace {

constexpr int32_t kHistoryLimit = 10;
constexpr std::array kServiceChannels{ChatChannels::system, ChatChannels::support};

}  // namespace

Handle<SystemMessageService> SystemMessageService::Create() {
  return ServiceTemplates::CreateServiceFromTemplate<SystemMessageService>();
}

void SystemMessageService::OnStart() {
  Network().AddEventListener(ClientEvents::chat::chat_message, Handler<&SystemMessageService::OnChatMessage>(this));
  LobbyAuthorizationService::Get().AddAuthorizedChangeListener({this, &SystemMessageService::OnAuthorized});
}

void SystemMessageService::OnAuthorized(bool isAuthorized) {
  // A reconnection asks for the histories again; processedMessageIds keeps what was already queued
  // from coming back.
  if (!isAuthorized) return;
  for (const char* type : kServiceChannels) {
    Network().Send(ClientApi::chatApi::chat_get_history, {.peer = InputChatPeer{.type = type}, .limit = kHistoryLimit},
                   {this, &SystemMessageService::OnHistory});
  }
}

void SystemMessageService::OnHistory(const NetworkReply<ChatGetHistoryReply>& reply) {
  if (reply.HasError() || !reply.data) return;
  for (const auto& message : reply.data->list) {
    // History also holds messages that were read earlier, so the flag decides here. Pushed
    // messages are queued without looking at it.
    if (message && message->unread) PushMessage(message);
  }
}

void SystemMessageService::OnChatMessage(const Ref<ChatMessageData>& message) {
  if (!message || !message->recipient) return;
  const auto isItsChannel = [&](const char* type) { return message->recipient->type == type; };
  if (std::ranges::any_of(kServiceChannels, isItsChannel)) PushMessage(message);
}

void SystemMessageService::PushMessage(const Ref<ChatMessageData>& message) {
  if (!message->recipient) return Log::Warning("Dropped a service message without a recipient.");
  if (!processedMessageIds.emplace(message->recipient->type, message->id).second) return;
  listMessages.push_back(message);
  ShowNextMessage();
}

Task<> SystemMessageService::ShowNextMessage() {
  // The pop-up still counts as shown while its button's callback runs.
  co_await NextFrame();
  // Leaving here loses nothing: the message stays in the list, and closing the current pop-up
  // calls this method again.
  if (modalQuestionWindow->IsShow() || listMessages.empty()) co_return;
  // If B and then C arrive while A is shown, C comes next and B after it.
  currentMessage = listMessages.back();
  listMessages.pop_back();
  modalQuestionWindow->Show(currentMessage->message, headerLocalize->Format(currentMessage->recipient->type),
                            ui::WindowButton::Ok);
  // Both ways out of the pop-up lead to OnClose, which keeps the queue moving.
  modalQuestionWindow->OnPressCenter = modalQuestionWindow->OnPressClose = {this, &SystemMessageService::OnClose};
}

void SystemMessageService::OnClose() {
  // PushMessage lets through only messages with a recipient, so the source is never null here.
  const Ref<ChatPeerData> source = currentMessage->sender ? currentMessage->sender : currentMessage->recipient;
  Network().Send(ClientApi::chatApi::chat_read_history,
                 {.peer = InputChatPeer{.type = source->type}, .maxId = currentMessage->id});
  // No tab shows these channels, so nothing else would put out the unread indicator.
  Chat().SetMessagesIsRead(currentMessage->recipient->type);
  ShowNextMessage();
}

}  // namespace tarvil::social
