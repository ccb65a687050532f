/*
 * Fills the settings form from a group and sends the edited values back as one update. SetInfo
 * enables saving for the group's leader alone, while others can still see the values.
 */
#include "social/groups/group_settings.h"

#include "social/groups/model/group_service.h"

namespace tarvil::social {

TARVIL_REFLECT(GroupSettings, MembershipSettings) {
  TARVIL_FIELDS(groupNetwork, groupName, groupType);
  TARVIL_METHODS(SetInfo, OnPressButtonSave, UpdateGroupInfoFromSave);
}

void GroupSettings::SetInfo(const Ref<GroupInfoData>& group) {
  if (!group) return;
  buttonSave->SetInteractable(groupNetwork->ImLeaderOf(*group));
  groupButtonSelectRank->SetRank(group->minLevel);
  groupType->Switch(group->mode);
  groupName->SetText(group->name);
  helloText->SetText(group->announcement);
}

void GroupSettings::OnPressButtonSave() {
  const Ref<GroupInfoData> own = Groups().MyGroupInfoData;
  // The name is compared with the player's own group as the service holds it. If that group is
  // called Wolves, saving Wolves sends an empty name, and saving Bears sends Bears.
  const bool keepsName = own && own->name == groupName->GetText();
  const GroupUpdateParam settings{.minLevel = groupButtonSelectRank->currentRankIndex,
                                  .announcement = helloText->GetText(),
                                  .name = keepsName ? String() : groupName->GetText(),
                                  .mode = groupType->CurrentType};
  Network().SendWithBlockingWithoutError(ClientApi::groupApi::group_update, settings,
                                         {this, &GroupSettings::OnSaveReply});
}

}  // namespace tarvil::social
