#pragma once

#include "core/services/service.h"
#include "engine/base/core/event.h"
#include "engine/scene/component.h"
#include "network/events/server_event.h"
#include "network/records/social/friends.h"

namespace tarvil::social {

/// How the player stands with another one. Where several apply, the first counts.
enum class FriendRelation { Friend, Outgoing, Incoming, None };

/// The player's friends and friendship requests as the lobby pushes them. It sends nothing.
class FriendsService : public Component, public IService {
 public:
  using Requests = List<Ref<FriendshipRequestData>>;

  static Handle<FriendsService> Create();

  Ref<FriendUserInfo> GetFriendByUid(const String& uuid) const;
  bool IsFriendUserUUID(const String& uuid) const { return GetFriendByUid(uuid) != nullptr; }
  bool HasRequestFrom(const String& authorUuid) const;
  bool HasRequestTo(const String& targetUuid) const;
  FriendRelation RelationTo(const String& uuid) const;

  // These set the gift flags of the friends for whom a command has succeeded, until the next push of the list.
  void MarkGiftsSent(const List<Ref<SendGiftResponse>>& results);
  void MarkGiftsTaken(const List<Ref<TakeGiftResponse>>& results);

  void HandleFriendList(const Ref<FriendListData>& push);
  void HandleRequestsIncoming(const Ref<FriendshipRequestListData>& push);
  void HandleRequestsOutgoing(const Ref<FriendshipRequestListData>& push);
  void HandleRequestsDeclined(const Ref<FriendshipRequestListData>& push);

  // No element is absent, but a request's author or target may be.
  List<Ref<FriendUserInfo>> FriendsList = List<Ref<FriendUserInfo>>::Empty();
  Requests IncomingRequestDatas = Requests::Empty();
  Requests OutcomingRequestData = Requests::Empty();

  Event<Handle<FriendsService>> OnFriendsRequestsOutgoing;
  Event<Handle<FriendsService>> OnFriendsRequestsIncoming;
  Event<Handle<FriendsService>> OnFriendsRequestsDeclined;
  Event<Handle<FriendsService>> OnFriendList;
  /// After each of those.
  Event<Handle<FriendsService>> OnUpdateInfo;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Raise(const Event<Handle<FriendsService>>& change);

  List<Ref<ServerEvent>> events;
};

/// The registered service.
FriendsService& Friends();

}  // namespace tarvil::social
