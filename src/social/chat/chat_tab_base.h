#pragma once

#include <map>

#include "core/pools/pool_objects.h"
#include "engine/ui/controls/input_field.h"
#include "social/chat/chat_message_item.h"
#include "social/chat/model/chat_network.h"
#include "social/chat/model/chat_service.h"

namespace tarvil::social {

class ChatTabPrivate;
class ShowProfileUI;

class ChatConfigurationAsset : public Asset {
 public:
  int32_t maxCharsToInputField = 0;
  /// The most rows that a tab keeps.
  int32_t maxMessagesInHistory = 0;
};

/// A list of messages with a field to write in. The newest row is the first child of `rootMessages`.
class ChatTabBase : public Component {
 public:
  /// Adds one row a frame, for as long as the tab is shown.
  Routine AddNewMessages(ChatMessages messages);
  void AddMessageToChat(const Ref<ChatMessageData>& message, bool setIsTop);
  void ClearOldMessages();
  /// Also stops the adding of those that are still due.
  void ReturnAllItemsToPool();
  /// Clears the field at once, and gives the text back if the lobby refuses it. Does nothing for an empty text.
  void SendChatMessage(const String& text, const String& channel, const String& userUUID = {});
  virtual void OnPressItem(Handle<ChatMessageItem> row);
  void OnPressPrivateMessage();

  Handle<PoolObjects> poolMessages;
  Handle<SceneObject> rootMessages;
  Handle<InputField> messageInputField;
  Handle<ChatNetwork> network;
  Handle<ChatTabPrivate> chatTabPrivate;
  /// May be unset.
  Handle<SceneObject> listIsEmptyLabel;
  Ref<ChatConfigurationAsset> chatConfiguration;
  Handle<ShowProfileUI> showProfile;
  /// With a row that has been put ahead of those already shown.
  SignalSceneObject onNewestAdded;
  /// The partner of a private talk; empty in a channel.
  String SelectAuthorId;

 protected:
  void OnCreate() override;
  void ShowMessages(const MessageInfo& info, const ChatMessages& messages);
  void ShowEmptyLabel(bool isShown) const;
  bool IsInFocus() const;

 private:
  /// The rows by the id of their message.
  std::map<int64_t, Handle<ChatMessageItem>> history;
};

}  // namespace tarvil::social
