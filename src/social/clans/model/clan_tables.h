#pragma once

#include "network/records/social/clans.h"

// Copies of the four clan tables that the lobby pushes. Each takes a push by a rule of its own.
namespace tarvil::social {

class ClanInfoCrud {
 public:
  /// Takes the first part that the push has. One without any part clears the record.
  void Apply(const CrudClanData& push);
  bool IsMyClan(const String& clanUuid) const { return ClanData && ClanData->uuid == clanUuid; }

  /// Absent while the player has no clan.
  Ref<network::ClanData> ClanData;
};

/// Rows in the order of their arrival. A copy shares them.
template <class Row>
class ClanTable : public List<Ref<Row>> {
 public:
  ClanTable() : List<Ref<Row>>(List<Ref<Row>>::Empty()) {}

  void Refill(const List<Ref<Row>>& rows) {
    this->Clear();
    for (const Ref<Row>& row : rows) {
      if (row) this->Add(row);
    }
  }
};

class ClanListMembers : public ClanTable<ClanMemberData> {
 public:
  /// Takes every part that the push has.
  void Apply(const CrudClanMemberCrud& push);
  /// Absent for a player who is no member.
  Ref<ClanMemberData> FindMember(const String& userUuid) const;
};

/// Who asks to join the player's clan, and whom it has invited.
class ClanInvitesList : public ClanTable<ClanInviteData> {
 public:
  /// Takes the first part that the push has; an update ends the invitation. One without any part empties the list.
  void Apply(const CrudClanInviteData& push);
};

/// The clans that the player asks to join, and those that have invited the player.
class ClanInvitesListMy : public ClanTable<ClanInviteMeData> {
 public:
  /// Takes the first part that the push has; an update ends the invitation. One without any part changes nothing.
  void Apply(const CrudClanInviteMeCrud& push);
};

}  // namespace tarvil::social
