#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include "standin/model/helpers.h"
#include "standin/model/peer.h"
#include "standin/model/state.h"

namespace tarvil::standin {

class Battle;
struct Tournament;

struct Options {
  Path dataDir;
  Path contentDir;
  Path worldDir;
  uint32_t seed = 0;
  /// 0 leaves each location its own length.
  int battleSeconds = 0;
  bool control = false;
};

constexpr int kSecondsPerDay = 24 * 60 * 60;

/// The whole game: what every handler works on. One thread uses it, and time passes only in `AdvanceTo`.
/// Players are never removed, so a timer may keep a reference to one; bands, battles and tournaments come and go.
class Realm {
 public:
  Realm(Options options, double now);
  Realm(const Realm&) = delete;
  Realm& operator=(const Realm&) = delete;

  const Options options;
  const World world;
  State state;
  std::map<std::string, std::shared_ptr<Peer>> lobbyPeers;
  /// The game socket, at the address by which each player last reached the lobby.
  std::map<std::string, std::string> gameUrls;
  /// The account stats that each player was last told.
  std::map<std::string, Json> toldStats;
  std::map<std::string, std::shared_ptr<Battle>> battles;
  bool botsHoldFire = false;
  /// Bots shoot as ever, but every shot misses.
  bool botsMiss = false;
  std::map<int, std::shared_ptr<Tournament>> tournaments;
  /// How a tournament ended: its winner's card, and the place of every player who took part.
  struct TournamentOutcome {
    Json winner;
    std::map<std::string, int> positions;
  };
  /// The last to end of each kind, solo first, so that a player who was away hears of it when he comes back.
  std::array<std::optional<TournamentOutcome>, 2> lastTournaments;

  double Now() const { return now; }
  int64_t EpochSeconds() const { return static_cast<int64_t>(now); }
  /// Whole seconds, rounded up, and 0 for a moment that has passed.
  int SecondsUntil(double moment) const;
  Json TimeRecord(double moment) const;
  void After(double seconds, std::function<void()> action);
  /// Runs the timers that fall due, each at its own moment, and tells whether there were any.
  bool AdvanceTo(double moment);

  /// Both ends are included.
  int RandomInt(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
  double RandomReal(double low, double high) { return std::uniform_real_distribution(low, high)(random); }
  bool Chance(double probability) { return RandomReal(0, 1) < probability; }
  template <class T>
  T Pick(const std::vector<T>& items) {
    return items.at(RandomInt(0, static_cast<int>(items.size()) - 1));
  }
  template <class T>
  void Shuffle(std::vector<T>& items) {
    std::ranges::shuffle(items, random);
  }

  /// Refuses a uuid that names no created player.
  Player& PlayerOf(const std::string& uuid);
  std::vector<Player*> CreatedPlayers();
  std::vector<Player*> ConnectedPlayers();
  int RankOf(const Player& player) const { return world.RankOf(player.repPoints); }
  int BattleSeconds(const Location& location) const {
    return options.battleSeconds > 0 ? options.battleSeconds : location.duration;
  }
  bool IsOnline(const Player& player) const;
  /// The player's public card.
  Json Card(const Player& player);
  Json Card(const std::string& uuid) { return Card(PlayerOf(uuid)); }

  /// Sends a lobby event; a player who is not connected misses it.
  void Push(const std::string& uuid, std::string_view event, const Json& data);
  /// Sends a last event, and closes when the client has had time to handle it.
  void Dismiss(const std::shared_ptr<Peer>& peer, std::string_view event, const Json& data);

  /// Forgets all that is not saved: connections, battles, tournaments and how they ended, and timers.
  void Stop();
  /// Writes the state if it has changed.
  void Save();

 private:
  double now;
  std::multimap<double, std::function<void()>> timers;
  std::mt19937 random;
  std::string savedText;
};

/// An unguessable token, whatever the seed.
std::string NewToken();
std::string RankName(int rank);

}  // namespace tarvil::standin
