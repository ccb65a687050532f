#pragma once

#include "engine/async/task.h"
#include "social/chat/chat_tab_base.h"
#include "ui/tabs/tab_panel.h"

namespace tarvil::social {

/// The talk with one player. Its scene saves it hidden.
class ChatPrivateMessages : public ChatTabBase {
 public:
  void ShowPrivateChatByUUID(const String& partnerUuid);
  void OnSendNewMessage() { SendChatMessage(messageInputField->GetText(), ChatChannels::userChat, SelectAuthorId); }
  void TestShowPrivateChat() { ShowPrivateChatByUUID(textUuidPrivateChat); }

  /// The partner's nickname: from the talk's newest message, or from his record while the talk has none.
  SignalString onPartnerName;
  String textUuidPrivateChat;

 private:
  void OnDisable() override;
  void OnMessagesUpdate(const MessageInfo& info, const ChatMessages& messages);
  void ShowPartnerName();
  Task<> AskPartnerName(String partnerUuid);
};

/// One row for each partner. A row keeps its place when its talk goes on.
class ChatListTalks : public Component {
 public:
  /// Refreshes or adds the rows of these messages' partners; for an absent list, starts over with all talks.
  void UpdateChat(ChatMessages messages);
  void AddMessageToChat(const String& partnerUuid);
  void OnPressItem(Handle<ChatMessageItem> row);

  Handle<SceneObject> rootMessages;
  Handle<PoolObjects> poolListMessages;
  Handle<ChatPrivateMessages> chatTabPrivate;
  Handle<SceneObject> listIsEmptyLabel;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMessagesUpdate(const MessageInfo& /*info*/, const ChatMessages& messages) { UpdateChat(messages); }

  /// By the partner's uuid.
  std::map<String, Handle<ChatLastMessagePrivate>> listShowChats;
};

/// The private tab, which shows either the list of talks or one of them.
class ChatTabPrivate : public Component {
 public:
  void ShowPrivateMessages(const String& partnerUuid);
  void ShowListTalks();

  /// The partner whose talk the tab is to open on; empty for the list.
  static inline String privateUuidOpen;

  Handle<ChatPrivateMessages> chatPrivateMessages;
  Handle<ChatListTalks> chatListTalks;
  Handle<ui::TabPanel> tabPane;
  /// This tab's button.
  Handle<SceneObject> tabPrivatePanel;

 private:
  void OnEnable() override;
  void OnDisable() override { privateUuidOpen = {}; }
};

}  // namespace tarvil::social
