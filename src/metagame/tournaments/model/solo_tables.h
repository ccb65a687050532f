#pragma once

#include "engine/base/data/ordered_map.h"
#include "network/records/metagame/tournaments.h"
#include "network/tables/crud_data_table.h"

namespace tarvil::metagame {

/// A table whose records carry their key as `id`, and whose rows are made from them.
template <class Row, class Id, class Created, class Update>
class SoloTable : public CrudDataTableById<Row, Id, Created, Update, Id> {
 private:
  Id CreateToId(const Ref<Created>& create) const final { return create->id; }
  Id UpdateToId(const Ref<Update>& update) const final { return update->id; }
  Id DeleteToId(const Id& id) const final { return id; }
  Ref<Row> CreateRow(const Ref<Created>& create) final {
    if constexpr (std::same_as<Row, Created>) {
      return create;
    } else {
      return MakeRef<Row>(create);
    }
  }
};

class CrudTableSoloTournament final
    : public SoloTable<SoloTournamentData, int32_t, SoloTournamentData, SoloTournamentUpdateData> {
 public:
  bool IgnoreDeleteEvent() const override { return true; }

 private:
  Row MergeRow(const Row& row, const Ref<SoloTournamentUpdateData>& update) override;
};

/// One row for each tournament that the player has joined.
class CrudTableSoloTournamentParticipant final
    : public SoloTable<SoloTournamentParticipantData, int64_t, SoloTournamentParticipantData,
                       SoloTournamentParticipantUpdateData> {
 public:
  bool HasTournamentId(int32_t tournamentId) const;

 private:
  Row MergeRow(const Row& row, const Ref<SoloTournamentParticipantUpdateData>& update) override;
};

/// A match with its players by id. They are the very records of `data`, so a merge shows through both.
struct SoloTournamentTourMatch {
  explicit SoloTournamentTourMatch(Ref<SoloTournamentTourMatchData> match);

  bool HasPlayer(const String& uuid) const;
  void Merge(const SoloTournamentTourMatchUpdateData& update);

  Ref<SoloTournamentTourMatchData> data;
  OrderedMap<int64_t, Ref<SoloTournamentTourParticipantData>> participants;
};

/// A tour with its matches by id.
struct SoloTournamentTour {
  explicit SoloTournamentTour(Ref<SoloTournamentTourData> tour);

  /// Absent for a player who is in none.
  Ref<SoloTournamentTourMatch> MatchOf(const String& playerUuid) const;
  /// 0 for a tour without a date.
  int32_t SecondsToStart() const { return data->startDate ? data->startDate->GetActualVia() : 0; }

  Ref<SoloTournamentTourData> data;
  OrderedMap<int64_t, Ref<SoloTournamentTourMatch>> matches;
};

/// An update changes the matches and players that a tour has, and never adds any.
class CrudTableSoloTournamentTour final
    : public SoloTable<SoloTournamentTour, int64_t, SoloTournamentTourData, SoloTournamentTourUpdateData> {
 public:
  bool IgnoreDeleteEvent() const override { return true; }

  List<Row> GetAllToursForTournament(int32_t tournamentId) const;
  Row GetTourForTournament(int32_t tournamentId, int32_t tourNumber) const;

 private:
  Row MergeRow(const Row& row, const Ref<SoloTournamentTourUpdateData>& update) override;
};

/// The player's latest result in each tournament.
class SoloTournamentResultTable : public Tracked {
 public:
  void Add(const Ref<SoloTournamentResultData>& result);
  Ref<SoloTournamentResultData> GetByTournamentId(int32_t tournamentId) const { return results.Get(tournamentId); }

  Event<Ref<SoloTournamentResultData>> OnCreate;

 private:
  OrderedMap<int32_t, Ref<SoloTournamentResultData>> results;
};

}  // namespace tarvil::metagame
