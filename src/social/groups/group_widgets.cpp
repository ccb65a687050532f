/*
 * Small components that pass group data to bound views or act on it. They do not call each other;
 * their SetInfo and Query methods are there to be bound to events. GroupInfoUpdate also listens to
 * the group service, so that a view of the player's own group follows its changes.
 */
#include "social/groups/group_widgets.h"

#include "core/server_data/preload_server_constants_service.h"
#include "core/services/services.h"
#include "engine/base/text/format.h"
#include "social/chat/model/chat_service.h"
#include "social/groups/model/group_service.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::social {

TARVIL_REFLECT(GroupImLeader, Component) {
  TARVIL_FIELDS(groupNetwork, OnImLeader);
  TARVIL_METHODS(SetInfo);
}

TARVIL_REFLECT(GroupInfoDescriptions, Component) {
  TARVIL_FIELDS(infoData, countMembersAndMax);
  TARVIL_METHODS(SetInfo);
}

TARVIL_REFLECT(GroupInfoUpdate, Component) {
  TARVIL_FIELDS(updateEventGroupInfoData);
  TARVIL_METHODS(SetInfo);
}

TARVIL_REFLECT(QueryGroupInfo, Component) {
  TARVIL_FIELDS(updateEventGroupInfoData);
  TARVIL_METHODS(Query);
}

TARVIL_REFLECT(GroupOpenChatGroup, Component) {
  TARVIL_FIELDS(chatScene);
  TARVIL_METHODS(OpenSceneGroupChat);
}

TARVIL_REFLECT(GroupInfoUniProperty, Component) {}

void GroupImLeader::SetInfo(const Ref<GroupInfoData>& group) {
  // An absent group reports false, so that what is bound to it does not keep an earlier true.
  OnImLeader.Invoke(group && Groups().IsMyGroup(group->uuid) && groupNetwork->ImLeaderOf(*group));
}

Task<> GroupInfoDescriptions::SetInfo(Ref<GroupInfoData> group) {
  if (!group) co_return;
  infoData.SetValue(group);
  countMembersAndMax->SetText(Format("{0}/???", group->CountMembers()));

  const auto constants = Services::Get<PreloadServerConstantsService>();
  co_await constants->LoadDataFromServer();
  if (!constants->ModelConfig) co_return;
  countMembersAndMax->SetText(Format("{0}/{1}", group->CountMembers(), constants->ModelConfig->groupMaxSize));
}

void GroupInfoUpdate::OnEnable() {
  // Brings the view up to date on enabling, without waiting for a change.
  if (groupCurrent) updateEventGroupInfoData.Invoke(groupCurrent);
  subscriptions += Groups().OnUpdateGroupInfo.Subscribe(this, &GroupInfoUpdate::OnOwnGroupChanged);
}

void GroupInfoUpdate::OnOwnGroupChanged(const Ref<GroupInfoData>& group) {
  // The service reports the player's own group, which may not be the one on view here.
  if (group && groupCurrent && group->uuid == groupCurrent->uuid) updateEventGroupInfoData.Invoke(group);
}

void QueryGroupInfo::Query(const String& groupUuid) {
  // The data is passed on without a check for errors, so listeners have to accept an absent group.
  const auto show = [this](const NetworkReply<GroupInfoData>& reply) { updateEventGroupInfoData.Invoke(reply.data); };
  Network().Send(ClientApi::groupApi::get_info, {.groupUuid = groupUuid}, {this, show});
}

void GroupOpenChatGroup::OpenSceneGroupChat() {
  if (chatScene.SceneName().empty()) return;
  // Set before the scene change, so that it is already in place when the chat scene gets the
  // focus.
  Chat().OpenGroupAfterFocus = true;
  ui::Scenes().SetSceneFocus(chatScene.SceneName(), {.addCurrentSceneToStack = true});
}

}  // namespace tarvil::social
