/*
 * Decides what the group page shows: a chosen group, the player's own, or the offer to create or
 * join one. UpdateInfo makes the choice in that order. A chosen group is fetched first and arrives
 * through OnGroupInFocus, while the player's own is taken from the group service. Either one then
 * goes through UpdateGroupInfo to the widgets bound to updateEventGroupInfoData.
 */
#include "social/groups/group_main_tab.h"

#include "core/analytics/analytics_service.h"
#include "social/groups/model/group_service.h"
#include "social/membership/page_actions.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::social {

TARVIL_REFLECT(GroupMainTab, MembershipPage) {
  TARVIL_FIELDS(updateEventGroupInfoData);
  TARVIL_METHODS(SetForce, Reset, UpdateGroupInfo, SwitchContent);
}

void GroupMainTab::OnEnable() {
  subscriptions += Groups().OnUpdateGroupInfo.Subscribe(this, &GroupMainTab::UpdateGroupInfo);
  UpdateWhenSignedIn();
  // The tab can be enabled in a scene that is not in focus, and that is not counted as opening it.
  if (ui::PreloadSceneDispatcher::IsSceneInFocus(sceneObject->GetScene()))
    Analytics().SendStringEvent("open_group_tab");
}

void GroupMainTab::SetForce(const String& uuid) {
  // groupUid is static, so the choice outlives this tab and holds until Reset or another SetForce.
  groupUid = uuid;
  UpdateInfo();
}

void GroupMainTab::UpdateInfo() {
  windowCreateOrJoin->HideWindow();
  if (!groupUid.empty()) {
    Network().SendWithBlocking(ClientApi::groupApi::get_info, {.groupUuid = groupUid},
                               {this, &GroupMainTab::OnGroupInFocus});
  } else if (Groups().IsInGroup()) {
    UpdateGroupInfo(Groups().MyGroupInfoData);
  } else {
    SwitchContent(true);
  }
}

void GroupMainTab::OnGroupInFocus(const NetworkReply<GroupInfoData>& reply) {
  // An absent group would only be asked for again.
  if (reply.HasError() || !reply.data) return SwitchContent(true);
  UpdateGroupInfo(reply.data);
}

void GroupMainTab::UpdateGroupInfo(Ref<GroupInfoData> group) {
  if (!group) UpdateInfo();
  // A chosen group counts as something to show even when the player is in no group.
  const bool hasNothingToShow = groupUid.empty() && !Groups().IsInGroup();
  SwitchContent(hasNothingToShow);
  if (!hasNothingToShow) updateEventGroupInfoData.Invoke(group);
}

void GroupMainTab::SwitchContent(bool showOffer) {
  if (showOffer) return PrepareOffer().ShowWindowGroup();
  rootContentGroup->Show();
  windowCreateOrJoin->HideWindow();
}

void GroupMainTab::PressWindowJoin() {
  showRatingUi->Show();
  Analytics().SendStringEvent("open_find_group_from_group_scene");
}

void GroupMainTab::PressWindowCreate() {
  // The reply is used for the report and does not redraw the page.
  Network().SendWithBlocking(ClientApi::groupApi::create, {.minLevel = 0, .mode = GroupMode::open},
                             ReportSuccess("create_group"));
}

}  // namespace tarvil::social
