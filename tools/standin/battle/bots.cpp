#include "standin/battle/battle.h"

// How the server plays its own fighters.

namespace tarvil::standin {
namespace {

/// Nobody is shot at, and no bot shoots, so soon after appearing.
constexpr double kGraceSeconds = 3;
constexpr double kRevengeChance = 0.6;
constexpr double kHeadshotChance = 0.12;
/// More than this would be no fair fight.
constexpr int kMostBotsOnOnePerson = 2;

}  // namespace

void Battle::PlayBot(Fighter& bot) {
  const BotAim& full = location.bots.veteran;
  After(full.secondsBetweenShots * realm.RandomReal(0.6, 1.4), [this, &bot, &full] {
    if (bot.left) return;
    PlayBot(bot);
    if (realm.botsHoldFire || !bot.IsAlive() || realm.Now() - bot.spawnedAt < kGraceSeconds) return;
    Fighter* target = ChooseTarget(bot);
    if (!target) return;
    // At a person a bot shoots as often and as well as its rank, and at the others as bots of its rank fight each
    // other: those fights set the points that a person has to beat.
    const BotAim& aim = target->person ? bot.aim : bot.aimAtBots;
    if (!realm.Chance(full.secondsBetweenShots / aim.secondsBetweenShots)) return;

    // A bot's first shot at a person misses: the tracer gives it away, and the person gets to answer.
    const bool isWarning = std::exchange(bot.target, target->id) != target->id && target->person;
    const bool hits =
        !isWarning && !realm.botsMiss && realm.Chance(aim.hitChance * (100 - target->values.botInvis) / 100);
    Shoot(bot, hits ? target : nullptr, realm.Chance(kHeadshotChance));
    if (bot.outcome.shots % bot.values.ammo == 0) Broadcast("event.game.reload", {{"playerID", bot.id}});
  });
}

void Battle::Ambush(bool deadly) {
  for (Fighter& victim : fighters) {
    if (!victim.person || !victim.IsFighting()) continue;
    const auto bot = std::ranges::find_if(
        fighters, [&](const Fighter& one) { return one.isBot && one.IsFighting() && AreEnemies(one, victim); });
    if (bot == fighters.end()) continue;
    bot->oneShot = deadly;
    Shoot(*bot, &victim, false);
  }
}

bool Battle::CanBeTargeted(const Fighter& bot, const Fighter& fighter) const {
  if (!AreEnemies(bot, fighter) || !fighter.IsFighting() || realm.Now() - fighter.spawnedAt < kGraceSeconds)
    return false;
  if (!fighter.person) return true;
  const auto aimsAtThem = [&](const Fighter& other) {
    return &other != &bot && other.IsFighting() && other.target == fighter.id;
  };
  return fighter.peer && std::ranges::count_if(fighters, aimsAtThem) < kMostBotsOnOnePerson;
}

Fighter* Battle::ChooseTarget(const Fighter& bot) {
  std::vector<Fighter*> candidates;
  for (Fighter& fighter : fighters) {
    if (CanBeTargeted(bot, fighter)) candidates.push_back(&fighter);
  }
  if (candidates.empty()) return nullptr;

  Fighter* attacker = bot.attackers.empty() ? nullptr : Find(bot.attackers.back());
  if (Contains(candidates, attacker) && realm.Chance(kRevengeChance)) return attacker;
  Fighter* current = Find(bot.target);
  return Contains(candidates, current) ? current : realm.Pick(candidates);
}

}  // namespace tarvil::standin
