/*
 * Supplies the fixed list of stat names that may be shown, built from the constants in StatsNames.
 */
#include "network/stats/stats_utils.h"

#include "network/stats/stats_names.h"

namespace tarvil::inline network {

List<String> StatsUtils::GetStats() {
  using Names = StatsNames;
  using Counters = StatsNames::Statistics;
  // Holds every constant of StatsNames itself, then every one of its Statistics, 17 and 13 names.
  // The list is kept by hand: a constant added there doesn't appear here until it is added too.
  // Those of StatsGame are left out on purpose.
  return {Names::iGiftRemained,
          Names::sFlag,
          Names::sNickname,
          Names::sGender,
          Names::savatar,
          Names::iMoney,
          Names::iCrystals,
          Names::iEnergy,
          Names::objCurrentRifle,
          Names::objCurrentArmor,
          Names::dspawnZone,
          Names::dspawnPoint,
          Names::bonuses,
          Names::iRankindex,
          Names::iFreeChatMsg,
          Names::iAdsViewRemained,
          Names::iRegionId,
          Counters::iAllBattles,
          Counters::iWins,
          Counters::iKills,
          Counters::iHeadshot,
          Counters::fAccuracy,
          Counters::iShots,
          Counters::iDailyTasks,
          Counters::iMissionMaps,
          Counters::iGuildMercenaries,
          Counters::iAchievements,
          Counters::iVictoriesTournaments,
          Counters::iCountViewProfile,
          Counters::lDateAccountCreation};
}

}  // namespace tarvil::inline network
