#pragma once

#include "core/services/service.h"
#include "engine/async/task.h"
#include "engine/base/core/event.h"
#include "engine/scene/component.h"
#include "network/events/server_event.h"
#include "network/records/player/account.h"
#include "network/records/social/groups.h"

namespace tarvil::social {

/// The player's group as the lobby pushes it. It also puts invitations to the player.
class GroupService : public Component, public IService {
 public:
  int32_t CountMembers() const { return MyGroupInfoData ? MyGroupInfoData->CountMembers() : 0; }
  bool IsInGroup() const { return static_cast<bool>(MyGroupInfoData); }
  bool ImLeaderInGroup() const;
  bool IsMyGroup(const String& groupUuid) const { return MyGroupInfoData && MyGroupInfoData->uuid == groupUuid; }

  /// Asks whether the group has invited that player, who has not answered yet.
  void IsInviteSendToUuid(Callback<bool> onAnswer, const String& userUuid);
  /// The invitations that concern the player; absent after an error.
  Task<Ref<GroupInvitesMyData>> GetListInvitesFromServer(Callback<Ref<GroupInvitesMyData>> onReply = {});

  void OnHandleUpdateGroupInfo(const Ref<OwnGroupData>& push);
  void OnAccountInfoUpdate(const Ref<network::AccountInfo>& account);

  /// Absent while the player is in no group.
  Ref<GroupInfoData> MyGroupInfoData;
  Ref<network::AccountInfo> AccountInfo;

  Event<Ref<GroupInfoData>> OnUpdateGroupInfo;
  Event<Ref<network::AccountInfo>> OnUpdateAccountInfo;
  /// After either of those, and when an invitation comes or is answered.
  Event<Handle<GroupService>> OnUpdateInfo;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnEventOnline(const Ref<UserOnlineData>& change);
  void OnEventGroupInvitationPersonal(const Ref<GroupInviteData>& invitation);
  void AskToJoin(const GroupInfoData& group);
  void AnswerInvitation(const String& groupUuid, bool accept);
  void RaiseGroupChanged();
  void RaiseUpdateInfo() { OnUpdateInfo.Invoke(this); }

  List<Ref<ServerEvent>> events;
};

/// The registered service.
GroupService& Groups();

}  // namespace tarvil::social
