#pragma once

#include "engine/ui/controls/button.h"
#include "social/chat/chat_tab_base.h"

namespace tarvil::social {

/// The tab of one channel. It follows the channel while it is shown, and marks it read when it is left.
class ChatMultiUsers : public ChatTabBase {
 public:
  virtual const char* ChatChannel() const = 0;
  virtual void OnMessagesUpdate(const MessageInfo& info, const ChatMessages& messages);
  virtual void OnSendNewMessage();
  virtual void InitChat();

 protected:
  virtual bool IsOpenToPlayer() const { return true; }
  /// From the first frame of a showing in which the player could see the tab, until it is hidden.
  bool IsSeen() const { return wasSeen; }

 private:
  /// Once for each showing, before the first frame in which the player can see the tab.
  virtual void OnSeen() = 0;

  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  /// A tab is also enabled for a moment when its scene is preloaded, or is opened on another tab.
  bool wasSeen = false;
};

class ChatTabPublic : public ChatMultiUsers {
 public:
  const char* ChatChannel() const override { return ChatChannels::public_; }

 private:
  void OnSeen() override;
};

/// A channel that only its members can read and write in.
class ChatTabMembers : public ChatMultiUsers {
 public:
  void InitChat() override;
  /// What arrives while the player reads the tab is read, as what was there when he opened it.
  void OnMessagesUpdate(const MessageInfo& info, const ChatMessages& messages) override;

  Handle<Button> buttonSendMessage;
  /// Shown to a player who is no member.
  Handle<SceneObject> notMemberLabel;

 private:
  void OnSeen() override;
  void OnUpdate() override;
};

class ChatTabGroup : public ChatTabMembers {
 public:
  const char* ChatChannel() const override { return ChatChannels::group; }

 private:
  bool IsOpenToPlayer() const override;
};

class ChatTabClan : public ChatTabMembers {
 public:
  const char* ChatChannel() const override { return ChatChannels::clan; }

 private:
  bool IsOpenToPlayer() const override;
};

}  // namespace tarvil::social
