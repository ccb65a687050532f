/*
 * Shows the members of a group as table rows with their scores and position. OnSetInfo stores the
 * group and fills the table if the tab is active; otherwise enabling the tab does it from the
 * stored group.
 */
#include "social/groups/group_members_tab.h"

#include "social/membership/members_table.h"

namespace tarvil::social {

TARVIL_RECORD(GroupMembersScrollerItem, ui::TableItemUI, playerInfo, weekScore, totalScore, indexUser, selectItem)

TARVIL_REFLECT(GroupMembersInGroupTab, Component) {
  TARVIL_FIELDS(tableUI, groupMembersScrollerItemTemplate);
  TARVIL_METHODS(OnSetInfo);
}

void GroupMembersScrollerItem::SetInfo(const Ref<GroupMemberData>& member, int32_t position) {
  playerInfo.SetValue(member->user);
  UserInfo = member->user;
  weekScore.Invoke(member->weekScore);
  totalScore.Invoke(member->totalScore);
  indexUser.Invoke(position);
}

void GroupMembersInGroupTab::OnSetInfo(const Ref<GroupInfoData>& group) {
  currentGroupData = group;
  if (IsActiveAndEnabled()) Fill();
}

void GroupMembersInGroupTab::Fill() const {
  // The tab may be enabled before a group has been set.
  if (currentGroupData) FillMembersTable(*tableUI, groupMembersScrollerItemTemplate, currentGroupData->participants);
}

}  // namespace tarvil::social
