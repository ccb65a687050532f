/*
 * Constants that pair a stat's name with the C++ type of its value. Code passes them to
 * StatsCollection::Get, which then knows the return type, while GetStatByName serves the reading
 * side, where only the name is known. Both sides rely on the same type, because a stored value is
 * taken only when its type matches exactly. A new stat needs a constant here and a row in the
 * table in the source file.
 */
#pragma once

#include "network/records/player/settings.h"
#include "network/stats/stats_collection.h"

namespace tarvil::inline network {

/// The stats whose types are known. Their values are converted as they are read.
struct TypedClientStats {
  /// Null for any other name.
  static const AnyTypedStat* GetStatByName(std::string_view name);

  static constexpr TypedStat<String> nickname{"nickname"};
  static constexpr TypedStat<String> gender{"gender"};
  static constexpr TypedStat<String> avatar{"avatar"};
  static constexpr TypedStat<String> flag{"flag"};
  static constexpr TypedStat<String> rank{"rank"};
  static constexpr TypedStat<int32_t> rankindex{"rankindex"};
  static constexpr TypedStat<int64_t> totalRepPoints{"totalRepPoints"};
  static constexpr TypedStat<int64_t> levelRepPoints{"levelRepPoints"};
  static constexpr TypedStat<int64_t> remainToNextLevelRepPoints{"remainToNextLevelRepPoints"};
  // 64-bit, so the receiving variable should be int64_t. Asking for the same name through a
  // TypedStat of int32_t would give the default, not a narrowed number.
  static constexpr TypedStat<int64_t> money{"money"};
  static constexpr TypedStat<int64_t> crystals{"crystals"};
  // A reference to a record, so a caller that gets the default for a missing stat gets a null one
  // and must test it.
  static constexpr TypedStat<Ref<UserBonusesList>> bonuses{"bonuses"};
  static constexpr TypedStat<bool> isBot{"isBot"};
  static constexpr TypedStat<int32_t> freeChatMsg{"freeChatMsg"};
  static constexpr TypedStat<int32_t> adsViewRemained{"adsViewRemained"};
  static constexpr TypedStat<Ref<UserSettingsData>> settings{"settings"};
  static constexpr TypedStat<bool> isDied{"isDied"};
  static constexpr TypedStat<int32_t> totalKill{"totalKill"};
  static constexpr TypedStat<int32_t> totalDeath{"totalDeath"};
  static constexpr TypedStat<int32_t> currentHp{"currentHp"};
  // The key ends in capital HP, unlike the member's name and unlike currentHp.
  static constexpr TypedStat<int32_t> maxHp{"maxHP"};
  static constexpr TypedStat<int32_t> headshots{"headshots"};
  static constexpr TypedStat<int32_t> totalShots{"totalShots"};
  static constexpr TypedStat<int32_t> totalHits{"totalHits"};
  static constexpr TypedStat<int32_t> rp{"rp"};
  static constexpr TypedStat<bool> isReady{"isReady"};
  static constexpr TypedStat<bool> oneShot{"oneShot"};
  // The only optional one. A number is stored as a bare int32_t, and an explicit null as an empty
  // value. StatsUtils::TryGetStatValueByName accepts that empty value as found, while
  // StatsCollection::TryGetStatValue reports false for it; both leave the output empty.
  static constexpr TypedStat<std::optional<int32_t>> hint{"hint"};
  static constexpr TypedStat<int32_t> countdownDiedTimer{"countdownDiedTimer"};
};

}  // namespace tarvil::inline network
