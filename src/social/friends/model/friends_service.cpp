/*
 * Keeps the client's picture of friends and requests in step with the server's pushes. OnCreate
 * registers one handler for each kind of push; a handler changes the lists first and then calls
 * Raise, so subscribers read the new state. Lookups go through the same lists by uuid. Marking
 * gifts changes the friends' cards in place and raises no event, so whoever marks them must also
 * refresh the screen.
 */
#include "social/friends/model/friends_service.h"

#include "core/services/service_templates.h"
#include "core/services/services.h"
#include "network/protocol/friends_api.h"

namespace tarvil::social {

TARVIL_REFLECT(FriendsService, Component) {}

namespace {

auto From(const String& uuid) {
  // The uuid is copied into the predicate, so it stays valid while RemoveAll drops requests. A
  // request without an author matches nobody.
  return [uuid](const Ref<FriendshipRequestData>& request) { return request->author && request->author->uuid == uuid; };
}

auto To(const String& uuid) {
  return [uuid](const Ref<FriendshipRequestData>& request) { return request->target && request->target->uuid == uuid; };
}

/// A list of its own, without absent rows.
template <class Push>
auto RowsOf(const Ref<Push>& push) {
  // A null push counts as an empty list, so a handler that assigns the result clears what it held.
  return (push ? push->list : nullptr).Where([](const auto& row) { return row != nullptr; });
}

// `flag` picks the field to set. If A succeeded, B has a failCause and C is no longer a friend,
// only A is marked.
void MarkSucceeded(const FriendsService& service, const auto& results, bool FriendUserInfo::* flag) {
  for (const auto& result : results) {
    if (!result || !result->failCause.empty()) continue;
    if (const auto user = service.GetFriendByUid(result->uuid)) (*user).*flag = true;
  }
}

}  // namespace

// The service must be registered before the first call, as the result is dereferenced unchecked.
FriendsService& Friends() { return *Services::Get<FriendsService>(); }

Handle<FriendsService> FriendsService::Create() {
  return ServiceTemplates::CreateServiceByTypeDontDestroy<FriendsService>();
}

void FriendsService::OnCreate() {
  // The list is kept because OnDestroy has to remove these same listeners; left in place, they
  // would call a destroyed service.
  events = {EventFriendsList::Make({this, &FriendsService::HandleFriendList}),
            EventFriendsRequestsDeclined::Make({this, &FriendsService::HandleRequestsDeclined}),
            EventFriendsRequestsIncoming::Make({this, &FriendsService::HandleRequestsIncoming}),
            EventFriendsRequestsOutgoing::Make({this, &FriendsService::HandleRequestsOutgoing})};
  Network().AddEventListeners(events);
}

void FriendsService::OnDestroy() { Network().RemoveEventListeners(events); }

// Null if there is no such friend. Otherwise it is the card from the list itself, and
// MarkSucceeded relies on that to set flags through it.
Ref<FriendUserInfo> FriendsService::GetFriendByUid(const String& uuid) const {
  return FriendsList.Find([&](const Ref<FriendUserInfo>& user) { return user->uuid == uuid; });
}

bool FriendsService::HasRequestFrom(const String& authorUuid) const {
  return IncomingRequestDatas.Any(From(authorUuid));
}

bool FriendsService::HasRequestTo(const String& targetUuid) const { return OutcomingRequestData.Any(To(targetUuid)); }

FriendRelation FriendsService::RelationTo(const String& uuid) const {
  // The order of the checks is the order of precedence: with requests open in both directions the
  // answer is Outgoing.
  if (IsFriendUserUUID(uuid)) return FriendRelation::Friend;
  if (HasRequestTo(uuid)) return FriendRelation::Outgoing;
  return HasRequestFrom(uuid) ? FriendRelation::Incoming : FriendRelation::None;
}

void FriendsService::MarkGiftsSent(const List<Ref<SendGiftResponse>>& results) {
  MarkSucceeded(*this, results, &FriendUserInfo::giftShipped);
}

void FriendsService::MarkGiftsTaken(const List<Ref<TakeGiftResponse>>& results) {
  MarkSucceeded(*this, results, &FriendUserInfo::giftTaken);
}

void FriendsService::HandleFriendList(const Ref<FriendListData>& push) {
  FriendsList = RowsOf(push);
  // Becoming friends settles the requests between the two, whichever side asked. Only OnFriendList
  // and OnUpdateInfo are raised for this, so a view of the requests has to listen to OnUpdateInfo.
  for (const auto& user : FriendsList) {
    OutcomingRequestData.RemoveAll(To(user->uuid));
    IncomingRequestDatas.RemoveAll(From(user->uuid));
  }
  Raise(OnFriendList);
}

void FriendsService::HandleRequestsIncoming(const Ref<FriendshipRequestListData>& push) {
  // The push replaces the list and is not merged with it, so a request that it leaves out is gone.
  IncomingRequestDatas = RowsOf(push);
  Raise(OnFriendsRequestsIncoming);
}

void FriendsService::HandleRequestsOutgoing(const Ref<FriendshipRequestListData>& push) {
  OutcomingRequestData = RowsOf(push);
  Raise(OnFriendsRequestsOutgoing);
}

void FriendsService::HandleRequestsDeclined(const Ref<FriendshipRequestListData>& push) {
  // Here the push names what to remove. A row may belong to either direction, so both lists are
  // tried: for a request from the player to Stoat, the first line removes it and the second finds
  // nothing.
  for (const auto& declined : RowsOf(push)) {
    if (declined->target) OutcomingRequestData.RemoveAll(To(declined->target->uuid));
    if (declined->author) IncomingRequestDatas.RemoveAll(From(declined->author->uuid));
  }
  Raise(OnFriendsRequestsDeclined);
}

void FriendsService::Raise(const Event<Handle<FriendsService>>& change) {
  // The specific event goes first, and a listener subscribed to both is called twice for one push.
  change.Invoke(this);
  OnUpdateInfo.Invoke(this);
}

}  // namespace tarvil::social
