#pragma once

#include "ui/bindings/card_views.h"
#include "ui/lists/table_ui.h"

namespace tarvil::social {

using UniPropertyClanMemberData = ui::UniProperty<Ref<ClanMemberData>>;

class ClanMemberItem : public ui::TableItemUI {
 public:
  void SetInfo(const Ref<network::ClanMemberData>& member, int32_t position);
  void SetSelect(bool isOwn);

  UniPropertyClanMemberData clanMemberInfo;
  ui::UniPropertyPlayerShortInfo shortUserInfo;
  ui::UniEventInt indexUser;
  /// Marks the player's own row; may be unset.
  Handle<SceneObject> select;
  Ref<network::ClanMemberData> ClanMemberData;
};

/// The members of the clan that the page shows. While it is hidden it only remembers them.
class ClanMembersTab : public Component {
 public:
  void OnSetInfo(const List<Ref<ClanMemberData>>& members);

  Handle<ui::TableUI> tableUI;
  Handle<ClanMemberItem> clanMemberItemTemplate;

 private:
  void OnEnable() override { Fill(); }
  void Fill() const;

  List<Ref<ClanMemberData>> clanMembers;
};

}  // namespace tarvil::social
