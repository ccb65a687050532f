#pragma once

#include <deque>
#include <functional>

#include "standin/battle/fighter.h"

namespace tarvil::standin {

enum class BattleType { none, solo, team, clan, group, tournament_solo, tournament_group };
BOOST_DESCRIBE_ENUM(BattleType, none, solo, team, clan, group, tournament_solo, tournament_group)

/// One battle, from its row in the lobby to its rewards. An ordinary battle starts its clock when the first person
/// is ready, so that loading costs no time; a tournament battle starts at its hour.
class Battle : public std::enable_shared_from_this<Battle> {
 public:
  Battle(Realm& realm, BattleType type, const Location& location);

  const std::string uuid;
  const BattleType type;
  const Location& location;
  /// Those who left stay in it, marked, so that references hold for as long as the battle does.
  std::deque<Fighter> fighters;
  std::function<void(const Battle&)> onEnd;

  bool HasTeams() const { return type != BattleType::solo && type != BattleType::tournament_solo; }
  bool IsTournament() const { return type == BattleType::tournament_solo || type == BattleType::tournament_group; }
  int TeamSize() const { return HasTeams() ? location.maxPlayerGroup : location.maxPlayer; }
  int TeamScore(int team) const;
  /// The mean rank of the people in it; 0 while there are none.
  int RankOfPeople() const;
  double FinishesAt() const { return finishesAt; }
  /// An ordinary battle with enough time left to be worth joining.
  bool TakesLatecomers() const;
  /// Null for one who has left.
  Fighter* Find(const std::string& id);
  Fighter* FindBot(int team);

  // Setting up.
  void Add(const Player& player, int team);
  void FillWithBots(int rank);
  /// Shows the battle to its people in the lobby.
  void Announce();
  void AnnounceStartIn(double seconds);
  /// Puts a person in the place of one of the team's bots.
  void Admit(const Player& player, int team);

  // The lobby's tables.
  Json Row() const;
  Json ConnectRecord(const Fighter& fighter) const;

  // A person's commands.
  void Connect(Fighter& fighter, std::shared_ptr<Peer> peer);
  void Ready(Fighter& fighter);
  void Shoot(Fighter& shooter, Fighter* victim, bool headshot);
  void ShootPickup(Fighter& shooter, std::optional<int> pickupId);
  void UseBooster(Fighter& fighter, const std::string& name);
  void RespawnNow(Fighter& fighter);
  void Die(Fighter& fighter);
  void Leave(Fighter& fighter);

  // For the orders of tests.
  /// A bot hits each person once, and kills them if it is `deadly`.
  void Ambush(bool deadly);
  void DropPickup(const std::string& bonus);

  void Broadcast(std::string_view event, const Json& data) const;

 private:
  enum class Phase { Waiting, Open, Running, Ended };

  /// A timer that is dropped when the battle has ended.
  void After(double seconds, std::function<void()> action);
  void PushToPeople(const Json& rowChange, const Fighter* except = nullptr) const;
  void ShowInLobby(const Fighter& fighter) const;
  void RemoveFromLobby(const Fighter& fighter) const;
  void SendStats(const Fighter& fighter, std::initializer_list<const char*> names) const;
  void Place(Fighter& fighter);
  void Remove(Fighter& fighter);

  void Start(double seconds);
  void Finish();
  void Expire();
  void Close();
  bool HasWon(const Fighter& fighter) const;
  void Reward(Fighter& fighter);

  bool AreEnemies(const Fighter& one, const Fighter& other) const;
  int DamageOf(const Fighter& shooter, const Fighter& victim, bool headshot) const;
  void Hit(Fighter& shooter, Fighter& victim, bool headshot);
  void ScoreKill(Fighter& killer, const Fighter& victim, bool headshot, bool oneShot);
  void Award(Fighter& fighter, const std::vector<std::pair<const char*, int>>& points);
  void Respawn(Fighter& fighter);

  void SpawnPickups();
  /// Tells whether it did anything.
  bool ApplyBooster(Fighter& fighter, const std::string& name);

  void PlayBot(Fighter& bot);
  bool CanBeTargeted(const Fighter& bot, const Fighter& fighter) const;
  Fighter* ChooseTarget(const Fighter& bot);

  Realm& realm;
  Phase phase = Phase::Open;
  double startedAt = 0;
  double finishesAt = 0;
  double expiresAt = 0;
  std::map<int, std::string> pickups;
  int lastPickupId = 0;
};

}  // namespace tarvil::standin
