/*
 * Passes each friends command to the network with its parameters and the caller's callback, and
 * offers an emulator that answers some of them locally. The commands do not touch the lists in
 * Friends(); those change when a push reaches the service's handlers. The emulator uses the same
 * handlers for its sample requests, so the screens react as they would to a real push.
 */
#include "social/friends/model/friends_network.h"

#include "social/friends/model/friends_service.h"
#include "social/model/create_test_utils.h"

namespace tarvil::social {

namespace api = ClientApi::friendsApi;

TARVIL_REFLECT(FriendNetworkServer, AbstractNetwork) {}
TARVIL_RECORD(FriendsNetwork, Component, Network)
TARVIL_REFLECT(FriendNetworkEmulator, FriendNetworkServer) {
  TARVIL_METHODS(EmulateIncomingRequest, EmulateOutgoingRequest);
}

namespace {

Ref<ShortUserInfo> Sample(const char* name) { return CreateTestUtils::CreateUserInfo(name, name); }

Ref<FriendshipRequestListData> SampleRequest(const char* author, const char* target) {
  return FriendshipRequestListData{.list = {FriendshipRequestData{.author = Sample(author), .target = Sample(target)}}};
}

}  // namespace

void FriendNetworkServer::GetFriendsSearch(const FriendsSearchParam& param, ReplyCallback<FriendsSearchReply> onReply) {
  // The callback gets failed replies too, so a receiver has to check HasError before it uses the
  // data.
  Network().SendWithBlocking(api::search, param, onReply);
}

void FriendNetworkServer::OnRequestSend(const FriendsRequestSendParams& param,
                                        ReplyCallback<FriendsRequestSendReply> onReply) {
  Network().SendWithBlocking(api::request_send, param, onReply);
}

void FriendNetworkServer::OnRequestAccept(const FriendsRequestAcceptParams& param, ReplyCallback<NoReply> onReply) {
  // The reply brings nothing to draw. The request stays in the incoming list until a push removes
  // it, such as a friends list that holds its author.
  Network().SendWithBlocking(api::request_accept, param, onReply);
}

void FriendNetworkServer::OnRequestDecline(const FriendsRequestDeclineParams& param, ReplyCallback<NoReply> onReply) {
  Network().SendWithBlocking(api::request_decline, param, onReply);
}

void FriendNetworkServer::OnRequestCancel(const StringValueParam& param, ReplyCallback<NoReply> onReply) {
  Network().SendWithBlocking(api::request_cancel, param, onReply);
}

void FriendNetworkServer::OnKick(const FriendsKickParams& param, ReplyCallback<FriendsKickReply> onReply) {
  Network().SendWithBlocking(api::kick, param, onReply);
}

void FriendNetworkServer::OnSendGifts(const FriendSendUidsParam& param,
                                      ReplyCallback<FriendsSendGiftResponse> onReply) {
  // A good reply can still hold refusals. Each result has its own failCause, which has to be empty
  // before the friend counts as served.
  Network().SendWithBlocking(api::friends_send_gift, param, onReply);
}

void FriendNetworkServer::OnTakeGifts(const FriendSendUidsParam& param,
                                      ReplyCallback<FriendsTakeGiftResponse> onReply) {
  Network().SendWithBlocking(api::friends_take_gift, param, onReply);
}

void FriendNetworkEmulator::EmulateIncomingRequest() {
  // The handler replaces the whole incoming list, so a second call still leaves one request, and
  // earlier ones are gone.
  Friends().HandleRequestsIncoming(SampleRequest("Otter", "Falcon"));
}

void FriendNetworkEmulator::EmulateOutgoingRequest() {
  // Falcon stands for the player in both samples: the target there, the author here. The outgoing
  // tab therefore shows Stoat.
  Friends().HandleRequestsOutgoing(SampleRequest("Falcon", "Stoat"));
}

void FriendNetworkEmulator::GetModelConfig(ReplyCallback<ModelConfig> onReply) {
  // Calls back before it returns, so a caller must have its state ready before it asks.
  onReply({.data = ModelConfig{.groupCreationPriceCrystals = 10, .freeChatMessagesPerDay = 20}});
}

void FriendNetworkEmulator::GetFriendsSearch(const FriendsSearchParam& /*param*/,
                                             ReplyCallback<FriendsSearchReply> onReply) {
  // The query is ignored: "ott" and "xyz" both find these four players.
  onReply({.data = FriendsSearchReply{.data = {Sample("Otter"), Sample("Stoat"), Sample("Lynx"), Sample("Raven")}}});
}

}  // namespace tarvil::social
