#pragma once

#include "core/services/service.h"
#include "engine/base/core/observable.h"
#include "metagame/tournaments/model/solo_tables.h"

namespace tarvil::metagame {

/// The client's copy of the solo tournaments. The actual one is the one that the player has joined, until it is done,
/// and otherwise the earliest that is still open.
class TournamentSoloService : public Tracked, public IService {
 public:
  static Handle<TournamentSoloService> Create();

  TournamentSoloService();

  CrudTableSoloTournament& SoloTournamentTable() { return soloTournamentTable; }
  CrudTableSoloTournamentTour& SoloTournamentTourTable() { return soloTournamentTourTable; }
  CrudTableSoloTournamentParticipant& SoloTournamentParticipantTable() { return soloTournamentParticipantTable; }

  // These are absent when there is no such tournament.
  Ref<SoloTournamentData> GetTournamentById(std::optional<int32_t> id) const;
  Ref<SoloTournamentData> GetActualTournament() const { return GetTournamentById(actualTournamentIdProp.Get()); }

  /// Joins the actual tournament when it is open and the player is not in it yet, else the open one with the
  /// smallest id that the player is not in.
  void Register();

  Observable<Ref<SoloTournamentPersonalInfoData>> soloTournamentInfo;
  SoloTournamentResultTable soloTournamentResult;
  Observable<Ref<SoloTournamentPreviousResultData>> soloTournamentPreviousResult;
  Observable<std::optional<int32_t>> actualTournamentIdProp;

 private:
  void ListenToLobby();
  void OnTournamentMerged(const CrudTableSoloTournament::RowMerge& merge);
  void CheckActualTournament();
  bool NeedsNewActualTournament() const;
  std::optional<int32_t> FindActualTournament() const;
  bool HasJoined(const SoloTournamentData& tournament) const;

  CrudTableSoloTournament soloTournamentTable;
  CrudTableSoloTournamentTour soloTournamentTourTable;
  CrudTableSoloTournamentParticipant soloTournamentParticipantTable;
};

}  // namespace tarvil::metagame
