/*
 * Finds the typed description of a stat from its name. ReadStat uses the result to choose between
 * converting a value and keeping its JSON text, so this table decides which stats have a type once
 * they are read.
 */
#include "network/stats/typed_client_stats.h"

namespace tarvil::inline network {

const AnyTypedStat* TypedClientStats::GetStatByName(std::string_view name) {
  // The stats are TypedStat objects of different T, and pointers to their common base let one
  // array hold them all. Each stat declared in the header has a row here. One that is declared but
  // not listed would be stored as text, and a typed Get for a number would then return its
  // default.
  static constexpr const AnyTypedStat* kStats[] = {&nickname,
                                                   &gender,
                                                   &avatar,
                                                   &flag,
                                                   &rank,
                                                   &rankindex,
                                                   &totalRepPoints,
                                                   &levelRepPoints,
                                                   &remainToNextLevelRepPoints,
                                                   &money,
                                                   &crystals,
                                                   &bonuses,
                                                   &isBot,
                                                   &freeChatMsg,
                                                   &adsViewRemained,
                                                   &settings,
                                                   &isDied,
                                                   &totalKill,
                                                   &totalDeath,
                                                   &currentHp,
                                                   &maxHp,
                                                   &headshots,
                                                   &totalShots,
                                                   &totalHits,
                                                   &rp,
                                                   &isReady,
                                                   &oneShot,
                                                   &hint,
                                                   &countdownDiedTimer};
  // A linear search, which returns the first match, so names must be unique in the table.
  for (const AnyTypedStat* stat : kStats) {
    // Compares characters, not pointers, and case counts: "maxHP" finds a stat and "maxHp"
    // doesn't. The result points to a static object, so the caller must not delete it.
    if (name == stat->name) return stat;
  }
  return nullptr;
}

}  // namespace tarvil::inline network
