#pragma once

#include "network/protocol/group_api.h"
#include "social/model/abstract_network.h"

namespace tarvil::social {

class GroupService;

/// Sends the group commands. Each blocks the screen, and shows its error before the callback runs.
class GroupNetworkServer : public AbstractNetwork {
 public:
  using Done = ReplyCallback<NoReply>;
  using OnUsers = Callback<List<Ref<ShortUserInfo>>>;
  using OnHistory = Callback<List<Ref<GroupHistoryOutput>>>;
  using OnInvites = Callback<List<Ref<GroupInviteData>>>;

  virtual bool ImLeader(const String& leaderUuid) const;
  virtual bool ImInGroup(const List<Ref<GroupMemberData>>& participants) const;

  virtual void Join(const String& groupUuid, Done done);
  virtual void CreateGroup(const GroupCreateParam& group, Done done);
  virtual void FindGroup(std::optional<int32_t> minLevel, std::optional<GroupMode> mode,
                         ReplyCallback<GroupFindReply> onReply);
  virtual void GroupUpdate(const GroupUpdateParam& group, Done done);
  virtual void LeaveGroup(Done done);
  virtual void GroupSetLeader(const Ref<ShortUserInfo>& user, Done done);
  virtual void Kick(const String& userUuid, Done done);
  virtual void FindUsersFromFriends(const String& nameOrId, OnUsers onUsers);
  /// The lobby has no such search, so this never calls back.
  virtual void FindUsersFromClan(const String& /*nameOrId*/, OnUsers /*onUsers*/) {}
  /// Invites only the first.
  virtual void InviteSend(const List<String>& userUuids, Done done);
  virtual void GroupHistory(OnHistory onHistory);
  virtual void InvitesGroup(OnInvites onInvites);
  virtual void InvitesAccept(const String& userUuid, Done done);
  virtual void InvitesDecline(const String& userUuid, Done done);

 protected:
  static void Succeed(const Done& done) { done(ToNetworkReply<NoReply>(NoReply{})); }
};

/// Hands a scene's group screens their sender.
class GroupNetwork : public Component {
 public:
  bool ImLeaderOf(const GroupInfoData& group) const { return group.leader && Network->ImLeader(group.leader->uuid); }

  Handle<GroupNetworkServer> Network;
};

/// A base for senders that work through the group service.
class AbstractGroupNetwork : public AbstractNetwork {
 protected:
  static Handle<GroupService> Service();
};

}  // namespace tarvil::social
