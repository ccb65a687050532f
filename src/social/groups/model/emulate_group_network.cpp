/*
 * Stands in for the lobby by answering from fixed samples. Changes to the player's group go
 * through PushGroup into the group service, whose events then reach the screens, while `done`
 * reports success within the same call. Some commands build a fresh sample; GroupSetLeader and
 * Kick edit the group that the service already holds, so they need one to have been pushed before.
 */
#include "social/groups/model/emulate_group_network.h"

#include "engine/async/waits.h"
#include "network/stats/typed_client_stats.h"
#include "social/groups/model/group_service.h"
#include "social/model/create_test_utils.h"

namespace tarvil::social {

TARVIL_REFLECT(EmulateGroupNetwork, GroupNetworkServer) {
  TARVIL_FIELDS(createGroupOnCreate, imLeader, imInGroup, groupNetwork);
  TARVIL_METHODS(Substitution, CreateNewGroup);
}

TARVIL_REFLECT(GroupTestRequests, Component) {}

namespace {

constexpr const char* kOwnNickname = "Falcon";

Ref<ShortUserInfo> SampleUser(const char* nickname) { return CreateTestUtils::CreateUserInfo(nickname, nickname); }

List<Ref<ShortUserInfo>> SampleStrangers() { return {SampleUser("Badger"), SampleUser("Lynx"), SampleUser("Raven")}; }

// The leader's card is also the first member's card. The uuid is fixed, so once a sample has been
// pushed, IsMyGroup matches the other samples too.
Ref<GroupInfoData> SampleGroup(GroupMode mode = GroupMode::closed) {
  const auto leader = SampleUser(kOwnNickname);
  return GroupInfoData{.name = "Night Watch",
                       .mode = mode,
                       .minLevel = 2,
                       .description = "Text description",
                       .announcement = "Text announcement",
                       .leader = leader,
                       .participants = {GroupMemberData{.user = leader}, GroupMemberData{.user = SampleUser("Heron")},
                                        GroupMemberData{.user = SampleUser("Marten")}},
                       .uuid = "666"};
}

// Uses the handler that also takes the lobby's pushes, so the service's listeners are told. A null
// group is still wrapped, and leaves the service with no group.
void PushGroup(const Ref<GroupInfoData>& group) { Groups().OnHandleUpdateGroupInfo(OwnGroupData{.group = group}); }

}  // namespace

void EmulateGroupNetwork::OnStart() {
  if (createGroupOnCreate) CreateGroupSoon();
}

Task<> EmulateGroupNetwork::CreateGroupSoon() {
  constexpr double kSeconds = 0.5;
  co_await Delay(kSeconds);
  CreateNewGroup();
}

// The account's uuid is the string that also makes the leader's card, so that ImLeaderInGroup can
// match the two. The account is filled in before it is handed over, because the service tells its
// listeners at once.
void EmulateGroupNetwork::CreateNewGroup() {
  constexpr int32_t kOwnRank = 10;
  PushGroup(SampleGroup());
  const Ref<AccountInfo> account = AccountInfo{.yourUUID = kOwnNickname};
  account->stats->UpdateState(TypedClientStats::avatar, CreateTestUtils::RandomPortrait());
  account->stats->UpdateState(TypedClientStats::rankindex, kOwnRank);
  account->stats->UpdateState(TypedClientStats::nickname, kOwnNickname);
  Groups().OnAccountInfoUpdate(account);
}

void EmulateGroupNetwork::GetModelConfig(ReplyCallback<ModelConfig> onReply) {
  onReply({.data = ModelConfig{.groupCreationPriceCrystals = 321, .freeChatMessagesPerDay = 10}});
}

void EmulateGroupNetwork::CreateGroup(const GroupCreateParam& /*group*/, Done done) {
  CreateNewGroup();
  Succeed(done);
}

// Ignores both filters: the three groups differ only in their mode.
void EmulateGroupNetwork::FindGroup(std::optional<int32_t> /*minLevel*/, std::optional<GroupMode> /*mode*/,
                                    ReplyCallback<GroupFindReply> onReply) {
  using enum GroupMode;
  onReply({.data = GroupFindReply{.list = {SampleGroup(closed), SampleGroup(invites), SampleGroup(open)}}});
}

// Starts from a new sample, so an earlier kick or change of leader does not outlast an update.
void EmulateGroupNetwork::GroupUpdate(const GroupUpdateParam& change, Done done) {
  const auto group = SampleGroup(change.mode);
  group->name = change.name;
  group->announcement = change.announcement;
  group->description = change.description;
  group->minLevel = change.minLevel;
  PushGroup(group);
  Succeed(done);
}

void EmulateGroupNetwork::LeaveGroup(Done done) {
  PushGroup(nullptr);
  Succeed(done);
}

// Edits the service's own object, then pushes it again, because the edit alone raises no event.
void EmulateGroupNetwork::GroupSetLeader(const Ref<ShortUserInfo>& user, Done done) {
  const auto group = Groups().MyGroupInfoData;
  group->leader = user;
  PushGroup(group);
  Succeed(done);
}

// A uuid that matches no member removes nothing, yet the group is still pushed and success
// reported.
void EmulateGroupNetwork::Kick(const String& userUuid, Done done) {
  const auto group = Groups().MyGroupInfoData;
  group->participants.RemoveAll([&](const Ref<GroupMemberData>& member) { return member->user->uuid == userUuid; });
  PushGroup(group);
  Succeed(done);
}

void EmulateGroupNetwork::FindUsersFromFriends(const String& /*nameOrId*/, OnUsers onUsers) {
  onUsers(SampleStrangers());
}

void EmulateGroupNetwork::InviteSend(const List<String>& /*userUuids*/, Done done) {
  Succeed(done);
  PushGroup(SampleGroup());
}

void EmulateGroupNetwork::GroupHistory(OnHistory onHistory) {
  using enum GroupHistoryRecordType;
  constexpr int64_t kNoonOf6December2018 = 1'544'097'600;
  constexpr int64_t kMinute = 60;
  List<Ref<GroupHistoryOutput>> rows;
  for (const auto record : {group_created, leader_changed, player_joined, player_kicked}) {
    // The count is read before the row is added, so the four rows fall 0, 60, 120 and 180 seconds
    // after noon.
    rows.Add(GroupHistoryOutput{.record = record,
                                .refUser = SampleUser("Heron"),
                                .epochTimeSec = kNoonOf6December2018 + rows.Count() * kMinute});
  }
  onHistory(rows);
}

void EmulateGroupNetwork::InvitesGroup(OnInvites onInvites) {
  onInvites(SampleStrangers().Select([](const Ref<ShortUserInfo>& user) -> Ref<GroupInviteData> {
    return GroupInviteData{.group = SampleGroup(), .user = user, .approvedByUser = true};
  }));
}

}  // namespace tarvil::social
