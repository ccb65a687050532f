#pragma once

#include "engine/base/data/ordered_map.h"
#include "network/records/class_utils.h"
#include "network/records/metagame/tournaments.h"

namespace tarvil::metagame {

/// Rows by id. Unlike a `CrudDataTable` it applies one change of a push: update, else create, else delete, else list.
template <class Row, class Update>
class GroupTable {
 public:
  virtual ~GroupTable() = default;

  template <class Id>
  void Apply(const CrudData<Row, Update, Id>& push) {
    if (push.update) {
      if (const Ref<Row> row = Dict.Get(push.update->id)) Merge(row, push.update);
    } else if (push.create) {
      Dict.Remove(push.create->id);
      Dict[push.create->id] = push.create;
    } else if (push.delete_) {
      Dict.Remove(*push.delete_);
    } else if (!push.list.IsNull()) {
      Clear();
      for (const Ref<Row>& row : push.list) Dict[row->id] = row;
    }
  }
  void Clear() { Dict.Clear(); }

  OrderedMap<int64_t, Ref<Row>> Dict;

 protected:
  Ref<Row> First(auto matches) const {
    for (const auto& [id, row] : Dict) {
      if (matches(*row)) return row;
    }
    return nullptr;
  }

 private:
  virtual void Merge(const Ref<Row>& row, const Ref<Update>& update) { ClassUtils::UpdateFieldsIfNotNull(row, update); }
};

class GroupTournamentCrud final : public GroupTable<GroupTournamentData, GroupTournamentUpdateData> {
 public:
  Ref<GroupTournamentData> GetTournamentByType(TournamentState state) const;
  Ref<GroupTournamentData> GetTournamentByParticipant(const Ref<GroupTournamentParticipantData>& participant) const;
};

/// One row for each tournament that the player's group has joined.
class GroupTournamentParticipantCrud final
    : public GroupTable<GroupTournamentParticipantData, GroupTournamentParticipantUpdateData> {
 public:
  Ref<GroupTournamentParticipantData> GetByTournamentId(int64_t tournamentId) const;
};

/// An update changes the matches and groups that a tour has, and never adds any.
class GroupTournamentTourCrud final : public GroupTable<GroupTournamentTourData, GroupTournamentTourUpdateData> {
 public:
  Ref<GroupTournamentTourData> GetTour(int64_t tournamentId, int32_t tourNumber) const;
  /// Its current one.
  Ref<GroupTournamentTourData> GetTour(const Ref<GroupTournamentData>& tournament) const;

 private:
  void Merge(const Ref<GroupTournamentTourData>& tour, const Ref<GroupTournamentTourUpdateData>& update) override;
};

}  // namespace tarvil::metagame
