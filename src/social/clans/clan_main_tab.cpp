/*
 * Decides which clan the page shows, fetches its members and, for a clan other than the player's,
 * its record, then passes both on through two signals. An update follows when a clan is forced and
 * at each change that the clan service reports. Updates run one after another, and one whose clan
 * is no longer wanted ends without showing it.
 */
#include "social/clans/clan_main_tab.h"

#include "core/analytics/analytics_service.h"
#include "engine/async/waits.h"
#include "network/protocol/clan_api.h"
#include "social/clans/model/clan_service.h"
#include "social/membership/page_actions.h"

namespace tarvil::social {

TARVIL_REFLECT(ClanMainTab, MembershipPage) {
  TARVIL_FIELDS(OnClanMembers, OnClanData);
  TARVIL_METHODS(SetForce, Reset);
}

void ClanMainTab::OnEnable() {
  subscriptions += Clans().OnUpdate.Subscribe(this, &ClanMainTab::UpdateInfo);
  UpdateWhenSignedIn();
  Analytics().SendStringEvent("open_clan_tab_in_clan_group_scene");
}

void ClanMainTab::SetForce(const String& uuid) {
  // The uuid is static, so it is shared by all pages of this type and holds until Reset.
  clanUuid = uuid;
  UpdateInfo();
}

String ClanMainTab::ClanToShow() {
  const Ref<ClanData> own = Clans().ClanInfo.ClanData;
  return clanUuid.empty() && own ? own->uuid : clanUuid;
}

void ClanMainTab::UpdateInfo() {
  const String uuid = ClanToShow();
  if (uuid.empty()) return PrepareOffer().ShowWindowClan();
  windowCreateOrJoin->HideWindow();
  UpdateInfoItems(uuid);
}

Task<> ClanMainTab::UpdateInfoItems(String uuid) {
  while (!isComplete) co_await NextFrame();
  // No wait lies between the loop and this line, so of several waiting updates one goes on and the
  // others see false again.
  isComplete = false;
  const ScopeGuard done([this] { isComplete = true; });
  // If clan A's update waited while clan B was forced, it is dropped here, before it sends a
  // request.
  if (uuid == ClanToShow()) co_await FetchAndShow(uuid);
}

Task<> ClanMainTab::FetchAndShow(String uuid) {
  const bool isOwn = Clans().IsMyClan(uuid);
  const Ref<ClanMembersList> members = co_await Clans().UpdateMembersInClan(uuid);
  if (!members) co_return;

  // Read after the wait, so that a push which came meanwhile counts.
  Ref<ClanData> clan = Clans().ClanInfo.ClanData;
  if (!isOwn) clan = (co_await Network().SendWithBlockingAsync(ClientApi::clanApi::get_info, {.clanUuid = uuid})).data;
  // The player may have left the clan, or turned to another, while we waited.
  if (!clan || uuid != ClanToShow()) co_return;

  if (isOwn || !members->list.empty()) rootContentGroup->Show();
  OnClanMembers.Invoke(members->list.Copy());
  OnClanData.Invoke(clan);
}

void ClanMainTab::PressWindowJoin() {
  showRatingUi->Show();
  Analytics().SendStringEvent("open_find_clan_from_clan_scene");
}

void ClanMainTab::PressWindowCreate() {
  Network().SendWithBlocking(ClientApi::clanApi::create, {}, ReportSuccess("create_clan"));
}

}  // namespace tarvil::social
