/*
 * Turns online state into something visible: an indicator switches between two icons, and a
 * counter reduces a list of users, clan members or group members to one number for its bindings.
 */
#include "social/membership/online_views.h"

namespace tarvil::social {

TARVIL_REFLECT(OnlineIndicator, Component) {
  TARVIL_FIELDS(onlineIcon, offlineIcon);
  TARVIL_METHODS(SetOnline);
  TARVIL_PROPERTIES(Online);
}

TARVIL_REFLECT(UniOnlineCounter, Component) {
  TARVIL_FIELDS(OnlineCounter);
  type.Method<Overload<List<Ref<ShortUserInfo>>>(&Self::Set)>("Set");
  type.Method<Overload<List<Ref<ClanMemberData>>>(&Self::Set)>("Set");
  type.Method<Overload<List<Ref<GroupMemberData>>>(&Self::Set)>("Set");
}

namespace {

template <class Member>
List<Ref<ShortUserInfo>> UsersOf(const List<Ref<Member>>& members) {
  // Null stays null, so that `Set` raises nothing; an empty list passes through and raises 0.
  if (members.IsNull()) return nullptr;
  return members.Select([](const Ref<Member>& member) { return member ? member->user : nullptr; });
}

}  // namespace

void OnlineIndicator::SetOnline(bool isOnline) {
  if (onlineIcon) onlineIcon->SetActive(isOnline);
  if (offlineIcon) offlineIcon->SetActive(!isOnline);
}

void UniOnlineCounter::Set(List<Ref<ShortUserInfo>> users) {
  if (users.IsNull()) return;
  // Absent cards are skipped: a list of one online user, one offline and one null raises 1.
  OnlineCounter.Invoke(users.Where([](const Ref<ShortUserInfo>& user) { return user && user->online; }).Count());
}

void UniOnlineCounter::Set(List<Ref<ClanMemberData>> members) { Set(UsersOf(members)); }

void UniOnlineCounter::Set(List<Ref<GroupMemberData>> members) { Set(UsersOf(members)); }

}  // namespace tarvil::social
