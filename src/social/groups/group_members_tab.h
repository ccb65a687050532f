#pragma once

#include "network/records/social/groups.h"
#include "ui/bindings/card_views.h"
#include "ui/lists/table_ui.h"

namespace tarvil::social {

class GroupMembersScrollerItem : public ui::TableItemUI {
 public:
  void SetInfo(const Ref<GroupMemberData>& member, int32_t position);
  void SetSelect(bool isOwn) { selectItem->SetActive(isOwn); }

  ui::UniPropertyPlayerShortInfo playerInfo;
  ui::UniEventLong weekScore;
  ui::UniEventLong totalScore;
  ui::UniEventInt indexUser;
  /// Marks the player's own row.
  Handle<SceneObject> selectItem;
  Ref<ShortUserInfo> UserInfo;
};

/// The members of the group that the page shows. While it is hidden it only remembers them.
class GroupMembersInGroupTab : public Component {
 public:
  void OnSetInfo(const Ref<GroupInfoData>& group);

  Handle<ui::TableUI> tableUI;
  Handle<GroupMembersScrollerItem> groupMembersScrollerItemTemplate;

 private:
  void OnEnable() override { Fill(); }
  void Fill() const;

  Ref<GroupInfoData> currentGroupData;
};

}  // namespace tarvil::social
