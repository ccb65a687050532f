/*
 * Runs the private tab, which switches between the list of talks and a single talk. ChatTabPrivate
 * picks one of them from privateUuidOpen when it is enabled, and pressing a row of the list also
 * opens a talk. Both views listen to the same channel type in the chat service and sort the
 * messages by partner themselves. An opened talk starts empty and is filled by the reply to its
 * own history request.
 */
#include "social/chat/private_talks.h"

#include "core/analytics/analytics_service.h"
#include "core/game_state/game_info.h"
#include "core/services/services.h"
#include "network/client/network_controller.h"
#include "network/protocol/user_api.h"

namespace tarvil::social {

TARVIL_REFLECT(ChatPrivateMessages, ChatTabBase) {
  TARVIL_FIELDS(onPartnerName, textUuidPrivateChat);
  TARVIL_METHODS(ShowPrivateChatByUUID, OnSendNewMessage, TestShowPrivateChat);
}

TARVIL_RECORD(ChatListTalks, Component, rootMessages, poolListMessages, chatTabPrivate, listIsEmptyLabel)

TARVIL_REFLECT(ChatTabPrivate, Component) {
  TARVIL_FIELDS(chatPrivateMessages, chatListTalks, tabPane, tabPrivatePanel);
  TARVIL_METHODS(ShowPrivateMessages, ShowListTalks);
}

namespace {

constexpr const char* kTalks = ChatChannels::userChat;

}  // namespace

void ChatPrivateMessages::ShowPrivateChatByUUID(const String& partnerUuid) {
  // What was written to one player must not go to the next.
  if (partnerUuid != SelectAuthorId) messageInputField->Clear();
  SelectAuthorId = partnerUuid;
  sceneObject->Show();
  // Subscribed before the request below, because its reply reaches this screen only through the
  // listener.
  Chat().SubscribeToChannelMessages(kTalks, {this, &ChatPrivateMessages::OnMessagesUpdate});
  // This clears the flags locally; the server is told when the talk is hidden.
  Chat().SetMessagesIsRead(kTalks, SelectAuthorId);
  ReturnAllItemsToPool();
  ShowPartnerName();
  Chat().RequestPrivateMessagesByUUID(SelectAuthorId);
  if (IsInFocus()) Analytics().SendStringEvent("open_private_chat");
}

void ChatPrivateMessages::OnMessagesUpdate(const MessageInfo& info, const ChatMessages& messages) {
  // Messages of all talks arrive under one channel type. While the talk with P is open, a message
  // from Q is filtered out, and the early return keeps it unread.
  const ChatMessages ofThisTalk = messages.Where([&](const Ref<ChatMessageData>& message) {
    const auto partner = ChatMessageDataExt::GetPartnerShortUserInfo(message);
    return partner && partner->uuid == SelectAuthorId;
  });
  if (ofThisTalk.empty()) return;
  ShowMessages(info, ofThisTalk);
  ShowPartnerName();
  Chat().SetMessagesIsRead(kTalks, SelectAuthorId);
}

void ChatPrivateMessages::ShowPartnerName() {
  const auto newest = Chat().GetLastPrivateMessagesByUuid(SelectAuthorId);
  const auto partner = newest ? ChatMessageDataExt::GetPartnerShortUserInfo(newest) : nullptr;
  onPartnerName.Invoke(partner ? partner->nickname : String());
  // Until the answer comes the name stays empty, so the former partner's name is not shown over
  // this talk.
  if (!partner) AskPartnerName(SelectAuthorId);
}

// The uuid is taken by value: a reference to SelectAuthorId would change with it, and the
// comparison after the wait would no longer notice that another talk was opened.
Task<> ChatPrivateMessages::AskPartnerName(String partnerUuid) {
  if (partnerUuid.empty()) co_return;
  const auto reply = co_await Network().SendAsync(ClientApi::user::about, {.uuid = partnerUuid});
  // Another talk may be open by now, or a message may have named the partner.
  if (reply.HasError() || !reply.data || partnerUuid != SelectAuthorId) co_return;
  if (!Chat().GetLastPrivateMessagesByUuid(partnerUuid)) onPartnerName.Invoke(reply.data->nickname);
}

void ChatPrivateMessages::OnDisable() {
  // On quitting, the service may go first.
  const auto chat = Services::Get<ChatService>();
  // An empty id means that no talk was opened yet, so there is no subscription to end and nothing
  // to report.
  if (!chat || SelectAuthorId.empty()) return;
  chat->UnsubscribeToChannelMessages(kTalks, {this, &ChatPrivateMessages::OnMessagesUpdate});
  chat->SendToServerMessagesIsRead(kTalks, SelectAuthorId);
}

void ChatListTalks::OnEnable() {
  Chat().SubscribeToChannelMessages(kTalks, {this, &ChatListTalks::OnMessagesUpdate});
  UpdateChat(nullptr);
}

void ChatListTalks::OnDisable() {
  if (const auto chat = Services::Get<ChatService>()) {
    chat->UnsubscribeToChannelMessages(kTalks, {this, &ChatListTalks::OnMessagesUpdate});
  }
  chatTabPrivate->sceneObject->Hide();
}

void ChatListTalks::UpdateChat(ChatMessages messages) {
  if (messages.IsNull()) {
    // The rows go back to the pool before the map is cleared, since the map holds the handles
    // needed to return them.
    for (const auto& [partner, row] : listShowChats) poolListMessages->ReturnObject(row->sceneObject);
    listShowChats.clear();
    messages = Chat().GetAllLastPrivateMessages();
  }
  // Without an account the loop gets no messages and adds no rows, as the partner is found by
  // comparing with the player's own uuid.
  for (const auto& message : GameInfo::Get().AccountInfo ? messages : nullptr) {
    if (const auto partner = ChatMessageDataExt::GetPartnerShortUserInfo(message)) AddMessageToChat(partner->uuid);
  }
  listIsEmptyLabel->SetActive(listShowChats.empty());
}

void ChatListTalks::AddMessageToChat(const String& partnerUuid) {
  // For a new partner this adds an empty handle, which is filled through the reference; a known
  // partner's row is reused and only refreshed.
  Handle<ChatLastMessagePrivate>& row = listShowChats[partnerUuid];
  if (!row) {
    row = poolListMessages->GetObjectT<ChatLastMessagePrivate>(rootMessages);
    row->OnPressItem = {this, &ChatListTalks::OnPressItem};
  }
  row->SetInfo(partnerUuid);
}

void ChatListTalks::OnPressItem(Handle<ChatMessageItem> row) {
  // The list must be hidden first: its OnDisable hides the talk panel, so a talk opened before
  // that would be closed again.
  sceneObject->Hide();
  chatTabPrivate->ShowPrivateChatByUUID(row->partnerId);
}

void ChatTabPrivate::OnEnable() {
  if (privateUuidOpen.empty()) {
    ShowListTalks();
    return Analytics().SendStringEvent("open_list_talks_in_private_chats");
  }
  chatListTalks->sceneObject->Hide();
  chatPrivateMessages->ShowPrivateChatByUUID(privateUuidOpen);
}

void ChatTabPrivate::ShowPrivateMessages(const String& partnerUuid) {
  // Set before the switch, because OnEnable reads it to choose between the list and a talk.
  privateUuidOpen = partnerUuid;
  tabPane->SwitchTab(tabPrivatePanel, true);
}

void ChatTabPrivate::ShowListTalks() {
  privateUuidOpen = {};
  chatPrivateMessages->sceneObject->Hide();
  chatListTalks->sceneObject->Show();
}

}  // namespace tarvil::social
