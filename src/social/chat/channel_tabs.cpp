/*
 * Carries a channel's tab through each showing: enabling subscribes to the channel and fills the
 * list, the first late update in focus records that the player saw it, and disabling unsubscribes
 * and, if it was seen, reports the channel read. The tabs differ through virtual methods, chiefly
 * IsOpenToPlayer, which gates the filling, showing and sending of messages. The tabs with members
 * also lock their controls, following membership from frame to frame.
 */
#include "social/chat/channel_tabs.h"

#include "core/analytics/analytics_service.h"
#include "core/services/services.h"
#include "social/clans/model/clan_service.h"
#include "social/groups/model/group_service.h"

namespace tarvil::social {

TARVIL_REFLECT(ChatMultiUsers, ChatTabBase) { TARVIL_METHODS(OnSendNewMessage, InitChat); }
TARVIL_REFLECT(ChatTabPublic, ChatMultiUsers) {}
TARVIL_RECORD(ChatTabMembers, ChatMultiUsers, buttonSendMessage, notMemberLabel)
TARVIL_REFLECT(ChatTabGroup, ChatTabMembers) {}
TARVIL_REFLECT(ChatTabClan, ChatTabMembers) {}

void ChatMultiUsers::OnEnable() {
  Chat().SubscribeToChannelMessages(ChatChannel(), {this, &ChatMultiUsers::OnMessagesUpdate});
  InitChat();
}

void ChatMultiUsers::OnLateUpdate() {
  if (wasSeen || !IsInFocus()) return;
  wasSeen = true;
  OnSeen();
}

void ChatMultiUsers::OnDisable() {
  // On quitting, the service may go first.
  const auto chat = Services::Get<ChatService>();
  if (!chat) return;
  chat->UnsubscribeToChannelMessages(ChatChannel(), {this, &ChatMultiUsers::OnMessagesUpdate});
  // A tab that was enabled but not seen sends nothing, so preloading it leaves the channel unread.
  // The exchange also resets the flag for the next showing.
  if (std::exchange(wasSeen, false)) chat->SendToServerMessagesIsRead(ChatChannel());
}

void ChatMultiUsers::InitChat() {
  ReturnAllItemsToPool();
  if (IsOpenToPlayer()) AddNewMessages(Chat().GetMessages(ChatChannel()));
}

void ChatMultiUsers::OnMessagesUpdate(const MessageInfo& info, const ChatMessages& messages) {
  if (IsOpenToPlayer()) ShowMessages(info, messages);
}

void ChatMultiUsers::OnSendNewMessage() {
  if (IsOpenToPlayer()) SendChatMessage(messageInputField->GetText(), ChatChannel());
}

void ChatTabPublic::OnSeen() { Analytics().SendStringEvent("open_public_chat"); }

void ChatTabMembers::InitChat() {
  ChatMultiUsers::InitChat();
  const bool isMember = IsOpenToPlayer();
  messageInputField->SetInteractable(isMember);
  buttonSendMessage->SetInteractable(isMember);
  notMemberLabel->SetActive(!isMember);
  // The base method has just put up the empty-list label, which would otherwise stand beside the
  // one for non-members.
  if (!isMember) ShowEmptyLabel(false);
}

void ChatTabMembers::OnMessagesUpdate(const MessageInfo& info, const ChatMessages& messages) {
  ChatMultiUsers::OnMessagesUpdate(info, messages);
  if (IsSeen() && IsInFocus() && IsOpenToPlayer()) Chat().SetMessagesIsRead(ChatChannel());
}

// The input field's state serves as the record of the membership last shown. InitChat brings the
// two into line, so the list is rebuilt once for each change and not on every frame.
void ChatTabMembers::OnUpdate() {
  // The player may join, or be sent away, while the tab is shown.
  if (IsOpenToPlayer() != messageInputField->IsInteractable()) InitChat();
}

void ChatTabMembers::OnSeen() {
  Chat().SetMessagesIsRead(ChatChannel());
  Analytics().SendStringEvent(fmt::format("open_{}_chat", ChatChannel()));
}

bool ChatTabGroup::IsOpenToPlayer() const { return Services::Get<GroupService>()->IsInGroup(); }

bool ChatTabClan::IsOpenToPlayer() const { return Clans().IsInClan(); }

}  // namespace tarvil::social
