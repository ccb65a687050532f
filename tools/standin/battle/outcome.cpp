/*
 * Books the result of a finished battle on the player and on everything that keeps score. `Settle`
 * pays first, then updates career, history, daily tasks and achievements, and only then tells the
 * client about the changed account. Clan and group scores follow, and saving comes last so that it
 * covers all of these changes. The order matters in places, since later steps read what earlier
 * ones wrote.
 */
#include "standin/battle/outcome.h"

#include "standin/lobby/account.h"
#include "standin/lobby/achievements.h"
#include "standin/lobby/daily.h"
#include "standin/lobby/inventory.h"
#include "standin/social/clans.h"
#include "standin/social/friends.h"
#include "standin/social/groups.h"

namespace tarvil::standin {
namespace {

constexpr size_t kRememberedBattles = 60;

void CountInCareer(Player& player, const Outcome& outcome) {
  Career& career = player.career;
  ++career.totalBattles;
  // A win counts as 1 and a loss as 0.
  career.winBattles += outcome.win;
  career.kills += outcome.kills;
  career.headshots += outcome.headshots;
  career.shots += outcome.shots;
  career.hits += outcome.hits;
  // The bests keep the highest single battle, while the fields above add up over all battles.
  career.killsBest = std::max<int64_t>(career.killsBest, outcome.kills);
  career.rpBest = std::max<int64_t>(career.rpBest, outcome.repPoints);
  player.week.rp += outcome.repPoints;
  player.week.kills += outcome.kills;
}

void CountInBand(Realm& realm, const BandKind& kind, const Player& player, int points) {
  Band* band = kind.Of(realm, player);
  if (!band) return;
  // Relies on the band found for a player listing that player as a member.
  Member& member = *FindBy(band->members, &Member::uuid, player.uuid);
  // Member and band get the same points, in their totals and in their week.
  for (int64_t* score : {&member.totalScore, &member.weekScore, &band->totalScore, &band->week.rp}) *score += points;
  kind.PushToMembers(realm, *band);
}

}  // namespace

void Settle(Realm& realm, Player& player, const Location& location, PastBattle record, const Outcome& outcome) {
  player.gold += outcome.gold;
  player.crystals += outcome.crystals;
  // The new total is handed over rather than stored here, because `SetRepPoints` needs the old one
  // to see which ranks were passed.
  SetRepPoints(realm, player, player.repPoints + outcome.repPoints);
  CountInCareer(player, outcome);
  // The newest battle stands first, so the one dropped from the end is the oldest.
  player.battles.insert(player.battles.begin(), std::move(record));
  if (player.battles.size() > kRememberedBattles) player.battles.pop_back();

  CountDailyBattle(realm, player, location, outcome);
  Achieve(realm, player, "play_battles");
  // A loss passes 0, which `Achieve` ignores.
  Achieve(realm, player, "win_battles", outcome.win);
  Achieve(realm, player, "kill_enemies", outcome.kills);
  Achieve(realm, player, "make_headshots", outcome.headshots);
  Achieve(realm, player, "collect_bonuses", outcome.pickups);

  // The menu redraws the fittings on the account change, so they go first.
  WearOutFittings(realm, player);
  PushAccountChanges(realm, player, {"rankindex", "levelRepPoints", "remainToNextLevelRepPoints"});
  CountInBand(realm, kClans, player, outcome.repPoints);
  CountInBand(realm, kGroups, player, outcome.repPoints);

  Player* admirer = realm.state.FindByNickname(realm.world.population.admirer);
  // Both conditions are needed: the count stays at 1 through any losses after the first win, and
  // each of those would bring another request.
  if (admirer && outcome.win && player.career.winBattles == 1) RequestFriendship(realm, *admirer, player);
  realm.Save();
}

}  // namespace tarvil::standin
