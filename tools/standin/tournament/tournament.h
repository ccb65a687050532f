#pragma once

#include "standin/battle/battle.h"

namespace tarvil::standin {

/// One knock-out tournament of players or of groups. People register, residents fill the free places at the start,
/// and the better half of every match goes on. A match with a person in it is a battle; the others are drawn by lot.
struct Tournament : std::enable_shared_from_this<Tournament> {
  enum class State { registration, going, done };
  BOOST_DESCRIBE_NESTED_ENUM(State, registration, going, done)

  /// A player or a group.
  struct Entrant {
    int id = 0;
    std::string uuid;
    Json card;
    std::vector<std::string> players;
    /// Empty for residents.
    std::string registeredBy;
    int score = 0;
    /// The final place; 0 while still in.
    int position = 0;
  };
  struct Seat {
    size_t entrant = 0;
    int score = 0;
    int position = 0;
  };
  struct Match {
    int id = 0;
    std::string battleUuid;
    std::vector<Seat> seats;
    bool decided = false;
  };
  struct Tour {
    int id = 0;
    double startsAt = 0;
    double finishesAt = 0;
    std::vector<Match> matches;
  };

  Tournament(Realm& realm, bool ofGroups);
  /// Opens a new one for registration, and with it the endless series of its successors.
  static void Open(Realm& realm, bool ofGroups);

  void Register(Entrant entrant);
  const Entrant* EntrantOf(const std::string& playerUuid) const;
  /// "solo" or "group", as in the names of its events.
  const char* Word() const { return ofGroups ? "group" : "solo"; }

  Json Row() const;
  Json ParticipantRow(const Entrant& entrant) const;
  Json TourRow(size_t index) const;

  Realm& realm;
  const bool ofGroups;
  const TournamentRules& rules;
  const int id;
  const double startsAt;
  State state = State::registration;
  std::vector<Entrant> entrants;
  std::vector<Tour> tours;

 private:
  void Start();
  /// The mean rank of its players.
  int RankOf(const Entrant& entrant) const;
  /// Those nearest in rank to the people who registered come first.
  void FillWithResidents();
  void StartTour();
  void Stage(Match& match, size_t matchIndex);
  void Decide(size_t matchIndex, const Battle* battle);
  void EndTour();
  void Retire(Entrant& entrant, int position);
  void Finish();

  Json MatchRow(const Match& match) const;
  void PushRow() const;
  /// `event` has {} in place of `Word`.
  void PushTo(const Entrant& entrant, std::string_view event, const Json& data) const;
  void PushTour(const char* part) const;
};

Tournament::Entrant PlayerEntrant(Realm& realm, const Player& player);
Tournament::Entrant GroupEntrant(const Band& group);

}  // namespace tarvil::standin
