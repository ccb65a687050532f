/*
 * Takes the member list from the page and fills a table with it, one row for each member, either
 * at once or when the tab is next enabled.
 */
#include "social/clans/clan_members_tab.h"

#include "social/membership/members_table.h"

namespace tarvil::social {

TARVIL_RECORD(ClanMemberItem, ui::TableItemUI, clanMemberInfo, shortUserInfo, indexUser, select)

TARVIL_REFLECT(ClanMembersTab, Component) {
  TARVIL_FIELDS(tableUI, clanMemberItemTemplate);
  TARVIL_METHODS(OnSetInfo);
}

void ClanMemberItem::SetInfo(const Ref<network::ClanMemberData>& member, int32_t position) {
  indexUser.Invoke(position);
  clanMemberInfo.SetValue(member);
  // The short user info is bound apart from the member, so the member must have a user record.
  shortUserInfo.SetValue(member->user);
  ClanMemberData = member;
}

void ClanMemberItem::SetSelect(bool isOwn) {
  if (select) select->SetActive(isOwn);
}

void ClanMembersTab::OnSetInfo(const List<Ref<ClanMemberData>>& members) {
  clanMembers = members;
  // A hidden tab needs no work here, because OnEnable fills the table from the stored list.
  if (IsActiveAndEnabled()) Fill();
}

void ClanMembersTab::Fill() const { FillMembersTable(*tableUI, clanMemberItemTemplate, clanMembers); }

}  // namespace tarvil::social
