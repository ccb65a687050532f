#pragma once

#include "core/services/service.h"
#include "engine/async/task.h"
#include "engine/base/core/event.h"
#include "engine/scene/component.h"
#include "metagame/tournaments/model/group_tables.h"
#include "network/commands/descriptors.h"
#include "network/commands/network_reply.h"
#include "network/connection/abstract_connection.h"

namespace tarvil::metagame {

using GroupMatches = List<Ref<GroupTournamentTourMatchData>>;
/// One of the two groups of a match.
using MatchSide = Ref<GroupTournamentTourMatchParticipantData>;

/// A match as the player's group sees it. `enemy` is absent when it plays against bots.
struct OwnMatch {
  /// Nothing when the player has no group, or it is in none of them.
  static std::optional<OwnMatch> Among(const GroupMatches& matches);

  MatchSide mine;
  MatchSide enemy;
};

/// The client's copy of the group tournaments. A query that finds nothing gives an absent record.
class TournamentGroupService : public Component, public IService {
 public:
  // Each looks only at the first tournament in that state, and gives it if the group has joined it.
  Ref<GroupTournamentData> GetMyGoingTournament() const { return FirstIfJoined(TournamentState::going); }
  Ref<GroupTournamentData> GetActiveRegistrationTournament() const {
    return FirstIfJoined(TournamentState::registration);
  }
  /// The one that the group is playing, or else the open one.
  Ref<GroupTournamentData> GetActualTournament() const;
  Ref<GroupTournamentTourData> GetCurrentTour() const { return TournamentTours.GetTour(GetActualTournament()); }
  Ref<GroupTournamentTourData> GetTourByIndex(int32_t tourNumber) const;
  Ref<GroupTournamentParticipantData> GetActiveParticipant() const;
  /// The latest one that the group has joined, in whatever state: it outlasts the tournament's end.
  Ref<GroupTournamentData> GetMyLastTournament() const;
  bool IamRegisteredInTournament() const { return GetActiveParticipant() != nullptr; }
  int32_t GetPrize() const;
  /// Seconds until the actual tournament starts; negative once it has.
  int32_t GetTimeNextBattle() const;
  static MatchSide GetTourMatchParticipantByIndex(const List<MatchSide>& participants, int index);

  /// Registers the group. The registration itself arrives later, as a participant row.
  static Task<NetworkReply<NoReply>> StartTournamentById(int64_t tournamentId);

  GroupTournamentCrud Tournament;
  GroupTournamentParticipantCrud TournamentParticipant;
  GroupTournamentTourCrud TournamentTours;
  Ref<GroupTournamentInfoData> InfoData;
  Ref<GroupTournamentResultData> Result;
  Ref<GroupTournamentPreviousResultData> PreviousResult;

  // The current tour as it was last seen. It outlasts the tournament, for the screen to go on showing.
  GroupMatches lastMatchData;
  MatchSide lastMyGroupData;
  MatchSide lastEnemyGroupData;

  /// After each of the five below.
  Event<> OnUpdateEvent;
  Event<> OnUpdateGroupTournament;
  Event<> OnUpdateGroupTournamentParticipant;
  Event<> OnUpdateTourData;
  Event<> OnResultData;
  Event<> OnPreviousResultData;
  Event<Ref<GroupTournamentInfoData>> OnUpdateInfoData;

 private:
  void OnEnable() override;
  void OnDisable() override { enabledSubscriptions.Clear(); }

  void OnTournamentPush(const Ref<CrudGroupTournamentData>& push);
  void OnParticipantPush(const Ref<CrudGroupTournamentParticipant>& push);
  void OnTourPush(const Ref<CrudGroupTournamentTour>& push);
  void OnResult(const Ref<GroupTournamentResultData>& result);
  void OnPreviousResult(const Ref<GroupTournamentPreviousResultData>& result);
  void OnInfo(const Ref<GroupTournamentInfoData>& info);
  void OnDisconnect(const ConnectingInfo& connection);

  void Raise(const Event<>& change);
  void UpdateLastMatchData();
  Ref<GroupTournamentData> FirstIfJoined(TournamentState state) const;

  Subscriptions enabledSubscriptions;
};

/// The registered service.
TournamentGroupService& GroupTournaments();

}  // namespace tarvil::metagame
