#pragma once

#include "engine/async/task.h"
#include "social/groups/model/group_network.h"

namespace tarvil::social {

/// Answers the group screens at once with samples, for a scene that runs without a server.
class EmulateGroupNetwork : public GroupNetworkServer {
 public:
  /// Takes the real sender's place.
  void Substitution() { groupNetwork->Network = this; }
  /// Gives the group service a sample group and account.
  void CreateNewGroup();

  Ref<AccountInfo> GetAccountInfo() const override { return AccountInfo{}; }
  bool InConnectToLobbyServer() const override { return true; }
  void GetModelConfig(ReplyCallback<ModelConfig> onReply) override;
  bool ImLeader(const String& /*leaderUuid*/) const override { return imLeader; }
  bool ImInGroup(const List<Ref<GroupMemberData>>& /*participants*/) const override { return imInGroup; }
  void Join(const String& /*groupUuid*/, Done /*done*/) override {}
  void CreateGroup(const GroupCreateParam& group, Done done) override;
  void FindGroup(std::optional<int32_t> minLevel, std::optional<GroupMode> mode,
                 ReplyCallback<GroupFindReply> onReply) override;
  void GroupUpdate(const GroupUpdateParam& change, Done done) override;
  void LeaveGroup(Done done) override;
  void GroupSetLeader(const Ref<ShortUserInfo>& user, Done done) override;
  void Kick(const String& userUuid, Done done) override;
  void FindUsersFromFriends(const String& nameOrId, OnUsers onUsers) override;
  void InviteSend(const List<String>& userUuids, Done done) override;
  void GroupHistory(OnHistory onHistory) override;
  void InvitesGroup(OnInvites onInvites) override;
  void InvitesAccept(const String& /*userUuid*/, Done done) override { Succeed(done); }
  void InvitesDecline(const String& /*userUuid*/, Done done) override { Succeed(done); }

  bool createGroupOnCreate = false;
  bool imLeader = false;
  bool imInGroup = false;
  Handle<GroupNetwork> groupNetwork;

 private:
  void OnStart() override;
  Task<> CreateGroupSoon();
};

class GroupTestRequests : public Component {};

}  // namespace tarvil::social
