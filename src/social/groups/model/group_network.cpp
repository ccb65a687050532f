/*
 * Turns each group command into one blocking request to the lobby and hands the reply to the
 * caller's callback. Replies that carry a list are first unwrapped by PassList, so those callers
 * see rows and not a network reply. The checks on leadership and membership send nothing: they
 * compare uuids with the account that GetAccountInfo returns, which a subclass may override.
 */
#include "social/groups/model/group_network.h"

#include "core/services/services.h"
#include "engine/reflect/enums.h"
#include "network/protocol/friends_api.h"
#include "social/groups/model/group_service.h"

namespace tarvil::social {

namespace api = ClientApi::groupApi;

TARVIL_REFLECT(GroupNetworkServer, AbstractNetwork) {}
TARVIL_REFLECT(GroupNetwork, Component) { TARVIL_FIELDS(Network); }

namespace {

/// Passes on one list of a reply; an absent one when the reply has no data.
template <class Reply, class Rows>
ReplyCallback<Reply> PassList(Rows Reply::* list, Callback<Rows> receiver) {
  // The receiver runs in both cases, so a screen that waits for rows is still called after an
  // error. It gets only the list, never the error itself.
  return [list, receiver](const NetworkReply<Reply>& reply) { receiver(reply.data ? (*reply.data).*list : Rows()); };
}

}  // namespace

// Without an account the answer is false, whatever the uuid.
bool GroupNetworkServer::ImLeader(const String& leaderUuid) const {
  const auto account = GetAccountInfo();
  return account && account->yourUUID == leaderUuid;
}

bool GroupNetworkServer::ImInGroup(const List<Ref<GroupMemberData>>& participants) const {
  const auto account = GetAccountInfo();
  // Entries without a member or a user are skipped, and an empty list gives false.
  return account && participants.Any([&](const Ref<GroupMemberData>& member) {
    return member && member->user && member->user->uuid == account->yourUUID;
  });
}

void GroupNetworkServer::Join(const String& groupUuid, Done done) {
  Network().SendWithBlocking(api::join, {.groupUUID = groupUuid}, done);
}

void GroupNetworkServer::CreateGroup(const GroupCreateParam& group, Done done) {
  Network().SendWithBlocking(api::create, group, done);
}

void GroupNetworkServer::FindGroup(std::optional<int32_t> minLevel, std::optional<GroupMode> mode,
                                   ReplyCallback<GroupFindReply> onReply) {
  // The mode travels as its enumerator's name, and an unset one as a default String, while an
  // unset level stays an empty optional.
  Network().SendWithBlocking(api::find, {.minLevel = minLevel, .mode = mode ? EnumName(*mode) : String()}, onReply);
}

void GroupNetworkServer::GroupUpdate(const GroupUpdateParam& group, Done done) {
  Network().SendWithBlocking(api::group_update, group, done);
}

void GroupNetworkServer::LeaveGroup(Done done) { Network().SendWithBlocking(api::group_leave, {}, done); }

void GroupNetworkServer::GroupSetLeader(const Ref<ShortUserInfo>& user, Done done) {
  // Only the uuid is sent, but the user must be present, as it is read without a check.
  Network().SendWithBlocking(api::change_leader, {.value = user->uuid}, done);
}

void GroupNetworkServer::Kick(const String& userUuid, Done done) {
  Network().SendWithBlocking(api::kick, {.value = userUuid}, done);
}

void GroupNetworkServer::FindUsersFromFriends(const String& nameOrId, OnUsers onUsers) {
  // The search belongs to the friends commands, and its reply keeps the rows in `data` rather than
  // `list`.
  Network().SendWithBlocking(ClientApi::friendsApi::search, {.value = nameOrId},
                             PassList(&FriendsSearchReply::data, onUsers));
}

void GroupNetworkServer::InviteSend(const List<String>& userUuids, Done done) {
  // First() needs an element, so an empty list ends here: nothing is sent, and `done` still runs
  // with a success.
  if (userUuids.empty()) return Succeed(done);
  Network().SendWithBlocking(api::invites_group_send, {.userUUID = userUuids.First()}, done);
}

void GroupNetworkServer::GroupHistory(OnHistory onHistory) {
  Network().SendWithBlocking(api::history, {}, PassList(&GroupHistoryReply::list, onHistory));
}

void GroupNetworkServer::InvitesGroup(OnInvites onInvites) {
  Network().SendWithBlocking(api::invites_group, {}, PassList(&GroupInviteGroupReply::list, onInvites));
}

void GroupNetworkServer::InvitesAccept(const String& userUuid, Done done) {
  Network().SendWithBlocking(api::invites_group_accept, {.userUUID = userUuid}, done);
}

void GroupNetworkServer::InvitesDecline(const String& userUuid, Done done) {
  Network().SendWithBlocking(api::invites_group_decline, {.userUUID = userUuid}, done);
}

Handle<GroupService> AbstractGroupNetwork::Service() { return Services::Get<GroupService>(); }

}  // namespace tarvil::social
