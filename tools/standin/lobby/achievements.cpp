/*
 * Counts progress towards achievements and pays crystals for the levels reached. Levels are not
 * stored but worked out from the progress, while the number of rewards taken is kept apart. The
 * gap between the two is what a player can still collect. Every change is pushed to the player as
 * a fresh record.
 */
#include "standin/lobby/achievements.h"

namespace tarvil::standin {
namespace {

const Achievement& Named(const Realm& realm, const std::string& name) {
  return Found(FindBy(realm.world.rules.achievements, &Achievement::name, name), "There is no such achievement.");
}

// Counts the thresholds reached. With levels at 10, 50 and 100, a progress of 60 gives level 2.
int LevelOf(const Player& player, const Achievement& achievement) {
  const int value = CountOf(player.achievementProgress, achievement.name);
  return static_cast<int>(std::ranges::count_if(achievement.levels, [&](int needed) { return value >= needed; }));
}

// The reward grows with each one taken: at 5 crystals per level, a player who has taken two gets
// 15 next.
int NextReward(const Player& player, const Achievement& achievement) {
  return (CountOf(player.achievementsTaken, achievement.name) + 1) * achievement.crystalsPerLevel;
}

Json Record(const Player& player, const Achievement& achievement) {
  const int level = LevelOf(player, achievement);
  return {{"name", achievement.name},
          {"value", CountOf(player.achievementProgress, achievement.name)},
          {"level", level},
          {"nextLevelValue", level < std::ssize(achievement.levels) ? achievement.levels.at(level) : 0},
          {"levelTaken", CountOf(player.achievementsTaken, achievement.name)},
          {"rewardCrystals", NextReward(player, achievement)}};
}

// Pays one level per call, so a player who has reached three levels and taken none can call it
// three times.
void Take(const Call& call) {
  Player& player = call.player;
  const Achievement& achievement = Named(call.realm, call.Text("name"));
  Require(CountOf(player.achievementsTaken, achievement.name) < LevelOf(player, achievement), "No reward waits.");
  // Has to come before the count goes up, because `NextReward` reads that count and would
  // otherwise pay for the level after.
  player.crystals += NextReward(player, achievement);
  ++player.achievementsTaken[achievement.name];
  call.realm.Push(player.uuid, "event.achievement_update", Record(player, achievement));
}

}  // namespace

void Achieve(Realm& realm, Player& player, const std::string& name, int amount) {
  // Callers may pass a count of zero, and then the client hears nothing.
  if (amount == 0) return;
  player.achievementProgress[name] += amount;
  realm.Push(player.uuid, "event.achievement_update", Record(player, Named(realm, name)));
}

void PushAchievements(Realm& realm, const Player& player) {
  const auto record = [&](const Achievement& achievement) { return Record(player, achievement); };
  realm.Push(player.uuid, "event.achievements", ListOf(ArrayOf(realm.world.rules.achievements, record)));
}

void AddAchievementCommands(Commands& commands) { commands.Action("achievement.take", Take); }

}  // namespace tarvil::standin
