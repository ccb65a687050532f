#pragma once

#include "core/services/service.h"
#include "engine/async/task.h"
#include "engine/base/core/event.h"
#include "engine/scene/component.h"
#include "social/clans/model/clan_tables.h"

namespace tarvil::social {

/// The player's clan as the lobby pushes it. Screens send the clan commands themselves, and wait for the pushes.
class ClanService : public Component, public IService {
 public:
  static Handle<ClanService> Create();

  /// Goes by the members, so it turns true only once they have arrived.
  bool IsInClan() const { return !ClanListMembers.empty(); }
  bool IsMyClan(const String& clanUuid) const { return ClanInfo.IsMyClan(clanUuid); }
  /// Whether the player is its commander. An empty uuid stands for the player's own clan.
  bool ImLeaderInClan(const String& clanUuid) const;
  bool InMember(const String& userUuid) const { return static_cast<bool>(ClanListMembers.FindMember(userUuid)); }
  /// Whether there is an invitation in that direction between the player and the clan.
  bool IsSendInviteToClan(const String& clanUuid, ClanInviteType type) const;

  /// Fetches any clan's members, and keeps those of the player's own. Absent after an error.
  Task<Ref<ClanMembersList>> UpdateMembersInClan(String clanUuid);
  Task<> UpdateMembersInMyClan();

  void UpdateClanInfo(const Ref<CrudClanData>& push);
  void UpdateMembers(const Ref<CrudClanMemberCrud>& push);
  void UpdateInvites(const Ref<CrudClanInviteData>& push);
  void UpdateInvitesMySend(const Ref<CrudClanInviteMeCrud>& push);

  ClanInfoCrud ClanInfo;
  social::ClanListMembers ClanListMembers;
  social::ClanInvitesList ClanInvitesList;
  social::ClanInvitesListMy ClanInvitesListMy;

  Event<ClanInfoCrud> OnUpdateClanInfo;
  Event<social::ClanListMembers> OnUpdateListMembers;
  Event<social::ClanInvitesList> OnUpdateInvitesList;
  Event<social::ClanInvitesListMy> OnUpdateInvitesMyList;
  /// After each of those. The service has no per-frame hook for the name to hide.
  Event<Handle<ClanService>> OnUpdate;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  template <class Table>
  void Raise(Event<Table>& changed, const Table& table) {
    changed.Invoke(table);
    OnUpdate.Invoke(this);
  }

  Subscriptions subscriptions;
};

/// The registered service.
ClanService& Clans();

}  // namespace tarvil::social
