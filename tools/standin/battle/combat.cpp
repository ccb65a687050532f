/*
 * Resolves what fighters do to each other and to the pickups, and turns it into health, points and
 * events. A shot goes from Shoot to Hit, and a fatal one on through Die and ScoreKill to Award;
 * Die also sets the timer that leads to Respawn. Pickups appear on a chain of timers and share
 * ApplyBooster with the boosters people own. Changes are made to the Fighter first and sent
 * afterwards, since SendStats reads the values as they stand.
 */
#include "standin/battle/battle.h"
#include "standin/lobby/account.h"

// Shots, deaths, pickups and boosters.

namespace tarvil::standin {
namespace {

constexpr int kHeadshotFactor = 2;
constexpr double kRespawnSeconds = 5;
constexpr int kRespawnCrystals = 1;
constexpr double kQuickKillSeconds = 5;
// The third kill without dying earns the series points, and so does each one after it.
constexpr int kShortestSeries = 3;
constexpr int kSeriesPoints = 5;
constexpr int kAssistPoints = 3;

constexpr double kFirstPickupSeconds = 6;
constexpr double kPickupSeconds = 14;
constexpr size_t kMostPickups = 3;
constexpr int kPickupCrystals = 1;
constexpr int kPickupVisorSeconds = 10;
constexpr double kHintSeconds = 15;

}  // namespace

bool Battle::AreEnemies(const Fighter& one, const Fighter& other) const {
  // Fighters are told apart by address, so both must be elements of the battle's own list, not
  // copies.
  return &one != &other && (!HasTeams() || one.team != other.team);
}

void Battle::Shoot(Fighter& shooter, Fighter* victim, bool headshot) {
  if (phase != Phase::Running || !shooter.IsFighting()) return;
  ++shooter.outcome.shots;
  // A shot at nobody, at a teammate or at somebody already dead still counts as fired, and is
  // shown as a miss.
  if (victim && victim->IsFighting() && AreEnemies(shooter, *victim)) {
    return Hit(shooter, *victim, headshot || shooter.values.autoheadshots);
  }
  Broadcast("event.game.playerShot", {{"attackPlayerId", shooter.id}, {"damagePlayerId", nullptr}, {"isHit", false}});
}

int Battle::DamageOf(const Fighter& shooter, const Fighter& victim, bool headshot) const {
  if (shooter.oneShot) return victim.health;
  const CombatValues& values = shooter.values;
  if (!headshot) return values.damage + values.bodyDamageAddon;
  // Head protection can eat up the extra damage of a headshot but not the basic damage: with
  // damage 40, addon 10 and protection 60, 40 * 2 + 10 - 60 = 30, so 40 is dealt.
  return std::max(values.damage,
                  values.damage * kHeadshotFactor + values.headDamageAddon - victim.values.headProtectionAddon);
}

void Battle::Hit(Fighter& shooter, Fighter& victim, bool headshot) {
  // Capped at the health left, so health stops at 0 and the event tells the damage really done.
  const int damage = std::min(victim.health, DamageOf(shooter, victim, headshot));
  victim.health -= damage;
  ++shooter.outcome.hits;
  shooter.outcome.headshots += headshot;
  // Moves the shooter to the end without a duplicate: bots take revenge on the last in the list,
  // and ScoreKill gives one assist for each entry.
  std::erase(victim.attackers, shooter.id);
  victim.attackers.push_back(shooter.id);
  Broadcast("event.game.playerShot", {{"attackPlayerId", shooter.id},
                                      {"damagePlayerId", victim.id},
                                      {"isHit", true},
                                      {"damageHp", damage},
                                      {"currentAffterDamageHP", victim.health}});
  // Only a hit spends the one-shot bonus; a miss leaves it for the next shot.
  if (std::exchange(shooter.oneShot, false)) SendStats(shooter, {"oneShot"});
  if (victim.IsAlive()) return SendStats(victim, {"currentHp"});

  Die(victim);
  Broadcast("event.game.kill",
            {{"killerId", shooter.id}, {"targetId", victim.id}, {"type", headshot ? "headshot" : "bodyshot"}});
  // The one-shot points need a single hit from full health. Against a victim with 60 of 100 left
  // the damage is capped at 60, so they are not given. The attackers outlive Die and are cleared
  // only when the victim is placed again.
  ScoreKill(shooter, victim, headshot, damage == victim.maxHealth);
}

void Battle::ScoreKill(Fighter& killer, const Fighter& victim, bool headshot, bool oneShot) {
  const CombatValues& values = killer.values;
  std::vector<std::pair<const char*, int>> points = {{"kill", values.rpKill}};
  if (headshot) points.emplace_back("headshot", values.rpHeadshot);
  if (oneShot) points.emplace_back("oneshot", values.rpOneshot);
  // Has to be read before lastKillAt is overwritten below, or every kill would be a quick one.
  if (realm.Now() - killer.lastKillAt <= kQuickKillSeconds) points.emplace_back("quickkill", values.rpQuickkill);
  if (++killer.killStreak >= kShortestSeries) points.emplace_back("series", kSeriesPoints);
  killer.lastKillAt = realm.Now();
  ++killer.outcome.kills;
  Award(killer, points);

  for (const std::string& id : victim.attackers) {
    // Find gives null for helpers who have left. Those who are dead at the moment still get their
    // points.
    Fighter* helper = Find(id);
    if (helper && helper != &killer) Award(*helper, {{"assist", kAssistPoints}});
  }
}

void Battle::Award(Fighter& fighter, const std::vector<std::pair<const char*, int>>& points) {
  Json::Array awards;
  for (const auto& [reason, base] : points) {
    // Each award is rounded by itself, so the list shown adds up to the score: with a factor of
    // 1.5, awards of 5 and 3 become 8 and 5, 13 together, though 8 * 1.5 is 12.
    const int rp = static_cast<int>(std::lround(base * fighter.values.rpKoeff));
    fighter.outcome.rp += rp;
    awards.push_back({{"type", reason}, {"rp", rp}});
  }
  SendStats(fighter, {"rp", "totalKill", "headshots", "totalShots", "totalHits"});
  if (fighter.peer) fighter.peer->SendEvent("event.game.rpReward", ListOf(awards));
}

// Scores nothing for anyone by itself; Hit adds the killer's part.
void Battle::Die(Fighter& fighter) {
  fighter.health = 0;
  fighter.killStreak = 0;
  fighter.oneShot = false;
  fighter.hintUntil = 0;
  fighter.respawnAt = realm.Now() + kRespawnSeconds;
  const int death = ++fighter.outcome.deaths;
  SendStats(fighter, {"currentHp", "isDied", "countdownDiedTimer", "totalDeath", "oneShot", "hint"});
  // The number of the death tells this timer from later ones. Somebody who dies at 0 seconds, pays
  // to return at 1 and dies again at 3 is not revived by the first timer at 5, as deaths is now 2,
  // but by the second at 8.
  After(kRespawnSeconds, [this, &fighter, death] {
    if (!fighter.IsAlive() && !fighter.left && fighter.outcome.deaths == death) Respawn(fighter);
  });
}

void Battle::RespawnNow(Fighter& fighter) {
  // Comes before the payment, so a request that arrives after the timer has revived the fighter
  // costs nothing.
  if (fighter.IsAlive()) return;
  Pay(*fighter.person, 0, fighter.values.resurrectSpeedUp ? 0 : kRespawnCrystals);
  PushAccountChanges(realm, *fighter.person);
  Respawn(fighter);
}

void Battle::Respawn(Fighter& fighter) {
  Place(fighter);
  SendStats(fighter, {"currentHp", "isDied", "countdownDiedTimer"});
  Broadcast(
      "event.game.resurrection",
      {{"playerId", fighter.id}, {"currentHP", fighter.health}, {"spawnPoint", std::to_string(fighter.spawnPoint)}});
}

void Battle::SpawnPickups() {
  // Each round sets up the next, until After drops the timer of an ended battle. The first comes 6
  // seconds after the start, the next at 20 and 34. A full field skips the drop but not the next
  // round.
  After(realm.Now() == startedAt ? kFirstPickupSeconds : kPickupSeconds, [this] {
    if (pickups.size() < kMostPickups && !realm.botsHoldFire) {
      DropPickup(realm.Pick<std::string>({"medKit", "oneShot", "hint", "crystals", "visor"}));
    }
    SpawnPickups();
  });
}

void Battle::DropPickup(const std::string& bonus) {
  // Numbers are not reused within a battle, so a late shot at a pickup already taken cannot hit a
  // newer one.
  pickups[++lastPickupId] = bonus;
  // The others hear of it when they are ready: until then their scene may not be there to show it.
  for (const Fighter& fighter : fighters) {
    if (!fighter.ready || !fighter.peer) continue;
    fighter.peer->SendEvent("event.game.bonus.spawn", {{"id", lastPickupId}, {"bonus", bonus}});
  }
}

void Battle::ShootPickup(Fighter& shooter, std::optional<int> pickupId) {
  if (!shooter.IsFighting() || !pickupId || !pickups.contains(*pickupId)) return Shoot(shooter, nullptr, false);
  // Taking it out of the map gives it to the first who hits it; the next to try falls under the
  // test above and is counted as a miss.
  const std::string bonus = pickups.extract(*pickupId).mapped();
  ++shooter.outcome.pickups;
  Json event = {{"playerID", shooter.id}, {"bonus", bonus}, {"bonusID", *pickupId}, {"isHit", true}};
  if (bonus == "visor") event["payload"]["visor"] = kPickupVisorSeconds;
  if (bonus == "crystals") {
    event["payload"]["crystals"] = kPickupCrystals;
    shooter.outcome.crystals += kPickupCrystals;
  }
  Broadcast("event.game.bonus.shot", event);
  // The result is ignored: a pickup is used up even if it changes nothing, such as a medKit at
  // full health. Crystals and the visor have no branch there and are dealt with above.
  ApplyBooster(shooter, bonus);
}

void Battle::UseBooster(Fighter& fighter, const std::string& name) {
  Player& player = *fighter.person;
  Require(CountOf(player.boosters, name) > 0, "You have no such booster.");
  // A booster without effect is not used up: ApplyBooster refuses a medKit at full health or a
  // second oneShot.
  if (!fighter.IsFighting() || !ApplyBooster(fighter, name)) return;
  --player.boosters[name];
  Broadcast("event.game.bonus.used", {{"id", fighter.id}, {"usedBonus", name}});
  PushAccountChanges(realm, player);
}

bool Battle::ApplyBooster(Fighter& fighter, const std::string& name) {
  if (name == "medKit" && fighter.health < fighter.maxHealth) {
    fighter.health = fighter.maxHealth;
    SendStats(fighter, {"currentHp"});
  } else if (name == "oneShot" && !fighter.oneShot) {
    fighter.oneShot = true;
    SendStats(fighter, {"oneShot"});
  } else if (name == "hint") {
    // Hints add up: at time 100 with a hint until 110, the new end is 125. The timer set for 110
    // then finds a different end and stays silent; one outlived by a death finds 0.
    const double until = fighter.hintUntil = std::max(fighter.hintUntil, realm.Now()) + kHintSeconds;
    SendStats(fighter, {"hint"});
    After(until - realm.Now(), [this, &fighter, until] {
      if (fighter.hintUntil == until) SendStats(fighter, {"hint"});
    });
  } else {
    return false;
  }
  return true;
}

}  // namespace tarvil::standin
