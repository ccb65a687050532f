/*
 * Applies the server's pushes to the local tables. A push may carry a created row, an update, a
 * deletion or a full list, and the tables differ in how many of these they take and in what an
 * empty push means. Rows are matched by the uuid of the user or clan nested in them.
 */
#include "social/clans/model/clan_tables.h"

#include "network/records/class_utils.h"

namespace tarvil::social {

namespace {

auto OfUser(const String& userUuid) {
  // The uuid is captured by value, so the predicate does not depend on the caller's string.
  return [userUuid](const auto& row) { return row->user && row->user->uuid == userUuid; };
}

auto OfClan(const String& clanUuid) {
  return [clanUuid](const Ref<ClanInviteMeData>& row) { return row->clan && row->clan->uuid == clanUuid; };
}

}  // namespace

void ClanInfoCrud::Apply(const CrudClanData& push) {
  if (push.create) {
    ClanData = push.create;
  } else if (push.update) {
    // An update holds just the changed fields, too few to make a record from, so without a clan it
    // is ignored.
    if (ClanData) ClassUtils::UpdateFieldsIfNotNull(ClanData, push.update);
  } else if (push.delete_ || push.list.empty()) {
    ClanData = nullptr;
  } else {
    ClanData = push.list.First();
  }
}

void ClanListMembers::Apply(const CrudClanMemberCrud& push) {
  if (push.create) Add(push.create);
  // The parts are taken in this order, so an update can reach a member that the same push has
  // created.
  if (const auto member = push.update ? FindMember(push.update->userUuid) : nullptr) {
    ClassUtils::UpdateFieldsIfNotNull(member, push.update);
  }
  if (push.delete_) RemoveAll(OfUser(push.delete_->userUuid));
  // A list that is present but empty clears the table; an absent one leaves it alone.
  if (!push.list.IsNull()) Refill(push.list);
}

Ref<ClanMemberData> ClanListMembers::FindMember(const String& userUuid) const { return Find(OfUser(userUuid)); }

void ClanInvitesList::Apply(const CrudClanInviteData& push) {
  if (push.create) {
    Add(push.create);
  } else if (push.update || push.delete_) {
    // An update removes the row just as a deletion does, because an answered invitation is no
    // longer open.
    RemoveAll(OfUser(push.update ? push.update->userUuid : push.delete_->userUuid));
  } else {
    Refill(push.list);
  }
}

void ClanInvitesListMy::Apply(const CrudClanInviteMeCrud& push) {
  if (push.create) {
    Add(push.create);
  } else if (push.update || push.delete_) {
    // The player is the same in all these rows, so the clan tells them apart.
    RemoveAll(OfClan(push.update ? push.update->clanUuid : push.delete_->clanUuid));
  } else if (!push.list.IsNull()) {
    Refill(push.list);
  }
}

}  // namespace tarvil::social
