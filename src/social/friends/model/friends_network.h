/*
 * Gives the friends screens one sender that can be exchanged without changing them. They reach it
 * through FriendsNetwork, whose handle has the type of the real sender, and the emulator derives
 * from that sender and overrides its methods. Which of the two runs depends on the object the
 * handle points to.
 */
#pragma once

#include "network/protocol/friends_api.h"
#include "social/model/abstract_network.h"

namespace tarvil::social {

/// Sends the friends commands. Each blocks the screen, and shows its error before the callback runs.
class FriendNetworkServer : public AbstractNetwork {
 public:
  // A command added here also needs an override in the emulator, or the emulator will send it for
  // real.
  virtual void GetFriendsSearch(const FriendsSearchParam& param, ReplyCallback<FriendsSearchReply> onReply);
  virtual void OnRequestSend(const FriendsRequestSendParams& param, ReplyCallback<FriendsRequestSendReply> onReply);
  virtual void OnRequestAccept(const FriendsRequestAcceptParams& param, ReplyCallback<NoReply> onReply);
  virtual void OnRequestDecline(const FriendsRequestDeclineParams& param, ReplyCallback<NoReply> onReply);
  // The value is the uuid of the player the request was sent to.
  virtual void OnRequestCancel(const StringValueParam& param, ReplyCallback<NoReply> onReply);
  virtual void OnKick(const FriendsKickParams& param, ReplyCallback<FriendsKickReply> onReply);
  virtual void OnSendGifts(const FriendSendUidsParam& param, ReplyCallback<FriendsSendGiftResponse> onReply);
  virtual void OnTakeGifts(const FriendSendUidsParam& param, ReplyCallback<FriendsTakeGiftResponse> onReply);
};

/// Hands a scene's friends screens their sender.
class FriendsNetwork : public Component {
 public:
  // Must be set, because the actions and the tabs dereference it without a check.
  Handle<FriendNetworkServer> Network;
};

class AbstractFriendNetwork {};

/// For trying the friends page without a server. Only the cancelling of a request is really sent.
class FriendNetworkEmulator : public FriendNetworkServer {
 public:
  void EmulateIncomingRequest();
  void EmulateOutgoingRequest();

  // An empty account and not a null one, so a caller can read its fields.
  Ref<AccountInfo> GetAccountInfo() const override { return AccountInfo{}; }
  // The request tabs redraw on an account update only while this is true.
  bool InConnectToLobbyServer() const override { return true; }
  void GetModelConfig(ReplyCallback<ModelConfig> onReply) override;
  void GetFriendsSearch(const FriendsSearchParam& param, ReplyCallback<FriendsSearchReply> onReply) override;
  // The empty overrides neither send nor call back. On the emulator SendGifts and TakeGifts
  // therefore mark no friend, open no summary and never reach onDone.
  void OnRequestSend(const FriendsRequestSendParams&, ReplyCallback<FriendsRequestSendReply>) override {}
  void OnRequestAccept(const FriendsRequestAcceptParams&, ReplyCallback<NoReply>) override {}
  void OnRequestDecline(const FriendsRequestDeclineParams&, ReplyCallback<NoReply>) override {}
  void OnKick(const FriendsKickParams&, ReplyCallback<FriendsKickReply>) override {}
  void OnSendGifts(const FriendSendUidsParam&, ReplyCallback<FriendsSendGiftResponse>) override {}
  void OnTakeGifts(const FriendSendUidsParam&, ReplyCallback<FriendsTakeGiftResponse>) override {}
};

}  // namespace tarvil::social
