/*
 * Keeps the player's clan, its members and both invitation lists in step with the server. Each
 * kind of push has its own handler, which applies it to one table and then raises that table's
 * event and the general OnUpdate. A push about the clan itself also starts a fetch of the members,
 * since roles and membership are read from the member table.
 */
#include "social/clans/model/clan_service.h"

#include "core/game_state/game_info.h"
#include "core/services/service_templates.h"
#include "core/services/services.h"
#include "network/protocol/clan_api.h"

namespace tarvil::social {

TARVIL_REFLECT(ClanService, Component) {}

// The service must be registered before the first call, because the result is dereferenced at
// once.
ClanService& Clans() { return *Services::Get<ClanService>(); }

Handle<ClanService> ClanService::Create() { return ServiceTemplates::CreateServiceByTypeDontDestroy<ClanService>(); }

void ClanService::OnEnable() {
  namespace events = ClientEvents::clan;
  subscriptions += Network().AddEventListener(events::crud, Handler<&ClanService::UpdateClanInfo>(this));
  subscriptions += Network().AddEventListener(events::clan_invite_crud, Handler<&ClanService::UpdateInvites>(this));
  subscriptions +=
      Network().AddEventListener(events::clan_invite_me_crud, Handler<&ClanService::UpdateInvitesMySend>(this));
  subscriptions += Network().AddEventListener(events::clan_member_crud, Handler<&ClanService::UpdateMembers>(this));
}

bool ClanService::ImLeaderInClan(const String& clanUuid) const {
  const auto account = GameInfo::Get().AccountInfo;
  // With own clan A, the uuid of clan B ends here, while A or an empty uuid goes on to the role
  // check.
  if (!account || (!clanUuid.empty() && !IsMyClan(clanUuid))) return false;
  // Until the members have arrived nobody is found, and the answer is false.
  const auto player = ClanListMembers.FindMember(account->yourUUID);
  return player && player->role == ClanRoleType::commander;
}

bool ClanService::IsSendInviteToClan(const String& clanUuid, ClanInviteType type) const {
  return ClanInvitesListMy.Any([&](const Ref<ClanInviteMeData>& invitation) {
    return invitation->type == type && invitation->clan && invitation->clan->uuid == clanUuid;
  });
}

Task<Ref<ClanMembersList>> ClanService::UpdateMembersInClan(String clanUuid) {
  const auto reply = co_await Network().SendWithBlockingAsync(ClientApi::clanApi::get_members, {.clanUuid = clanUuid});
  if (reply.HasError()) co_return nullptr;
  // The clan is compared after the wait, so a reply for a clan that the player has left meanwhile
  // does not enter the table. No event is raised here, so a listener of OnUpdate may call this
  // without setting itself off again.
  if (reply.data && IsMyClan(clanUuid)) ClanListMembers.Refill(reply.data->list);
  co_return reply.data;
}

Task<> ClanService::UpdateMembersInMyClan() {
  if (!ClanInfo.ClanData) co_return;
  co_await UpdateMembersInClan(ClanInfo.ClanData->uuid);
  // Raised after a failed fetch too; the member table then still holds its former rows.
  Raise(OnUpdateClanInfo, ClanInfo);
}

void ClanService::UpdateClanInfo(const Ref<CrudClanData>& push) {
  if (push) ClanInfo.Apply(*push);
  // Not awaited: listeners hear of the new record while the members are still on their way, and
  // hear again once the fetch has ended.
  UpdateMembersInMyClan();
  Raise(OnUpdateClanInfo, ClanInfo);
}

void ClanService::UpdateMembers(const Ref<CrudClanMemberCrud>& push) {
  // A push without data changes nothing, but the event is still raised.
  if (push) ClanListMembers.Apply(*push);
  Raise(OnUpdateListMembers, ClanListMembers);
}

void ClanService::UpdateInvites(const Ref<CrudClanInviteData>& push) {
  if (push) ClanInvitesList.Apply(*push);
  Raise(OnUpdateInvitesList, ClanInvitesList);
}

void ClanService::UpdateInvitesMySend(const Ref<CrudClanInviteMeCrud>& push) {
  if (push) ClanInvitesListMy.Apply(*push);
  Raise(OnUpdateInvitesMyList, ClanInvitesListMy);
}

}  // namespace tarvil::social
