#pragma once

#include "network/stats/stats_collection.h"

namespace tarvil::inline network {

class StatsUtils {
 public:
  /// The first entry of that name whose value has the stat's type.
  template <class T>
  static bool TryGetStatValueByName(const List<Stat>& stats, const TypedStat<T>& typedStat, T& value) {
    value = {};
    return stats.Any(
        [&](const Stat& entry) { return entry.stat == typedStat.name && typedStat.TryTake(entry.value, value); });
  }
  template <class T>
  static std::optional<T> Find(const List<Stat>& stats, const TypedStat<T>& typedStat) {
    T value{};
    if (!TryGetStatValueByName(stats, typedStat, value)) return std::nullopt;
    return value;
  }

  /// The names that a scene may show: the account's and its statistics', not a battle's.
  static List<String> GetStats();
};

}  // namespace tarvil::inline network
