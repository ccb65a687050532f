/*
 * String constants for the keys under which stats are stored, in three groups: the account's own,
 * the profile counters under Statistics, and one battle's under StatsGame. Lookups compare whole
 * names, so a constant must hold the exact spelling, whatever its C++ name looks like.
 * StatsUtils::GetStats lists the first two groups.
 */
#pragma once

namespace tarvil::inline network {

/// Stat names, spelled as the server spells them, trailing spaces included. The first letter tells the kind of value:
/// i and l whole numbers, f a fraction, b a flag, s a text, obj a record.
struct StatsNames {
  static constexpr const char* iGiftRemained = "giftRemained";
  static constexpr const char* sFlag = "flag";
  static constexpr const char* sNickname = "nickname";
  static constexpr const char* sGender = "gender";
  static constexpr const char* savatar = "avatar";
  static constexpr const char* iMoney = "money";
  static constexpr const char* iCrystals = "crystals";
  static constexpr const char* iEnergy = "energy";
  static constexpr const char* objCurrentRifle = "currentRifle";
  // The key's spelling differs from the constant's name and has to stay as it is, since a
  // corrected spelling would be a different key.
  static constexpr const char* objCurrentArmor = "currectArmor";
  // The d prefix is not in the list of kinds above. TypedClientStats has no entry for this name,
  // so its value is kept as JSON text.
  static constexpr const char* dspawnZone = "spawnZone";
  static constexpr const char* dspawnPoint = "spawnPoint";
  static constexpr const char* bonuses = "bonuses";
  static constexpr const char* iRankindex = "rankindex";
  static constexpr const char* iFreeChatMsg = "freeChatMsg";
  static constexpr const char* iAdsViewRemained = "adsViewRemained";
  static constexpr const char* iRegionId = "regionId";

  /// The counters of a profile.
  struct Statistics {
    // The "statistics." part belongs to the key. No name in TypedClientStats starts with it, so
    // these counters are stored as JSON text: a value of 12 is held as "12", and GetInt turns it
    // into a number, while a typed Get for a number would not accept it.
    static constexpr const char* iAllBattles = "statistics.allBattles";
    static constexpr const char* iWins = "statistics.wins";
    static constexpr const char* iKills = "statistics.kills";
    static constexpr const char* iHeadshot = "statistics.headshot";
    static constexpr const char* fAccuracy = "statistics.accuracy";
    static constexpr const char* iShots = "statistics.shots";
    static constexpr const char* iDailyTasks = "statistics.dailyTasks";
    static constexpr const char* iMissionMaps = "statistics.missionMaps";
    // The space before the closing quote is part of the key. Trimming it, here or in a lookup,
    // would make the stat seem absent.
    static constexpr const char* iGuildMercenaries = "statistics.guildMercenaries ";
    static constexpr const char* iAchievements = "statistics.achievements";
    static constexpr const char* iVictoriesTournaments = "statistics.victoriesTournaments";
    static constexpr const char* iCountViewProfile = "statistics.countViewProfile ";
    static constexpr const char* lDateAccountCreation = "statistics.dateAccountCreation";
  };

  /// A fighter's stats in one battle.
  struct StatsGame {
    // Battle keys have no prefix of their own and share one flat set of names with the account's
    // keys, so a new one must not repeat a name used above.
    static constexpr const char* bIsDied = "isDied";
    static constexpr const char* bIsBot = "isBot";
    static constexpr const char* iTotalKill = "totalKill";
    static constexpr const char* iTotalDeath = "totalDeath";
    static constexpr const char* iCurrentHp = "currentHp";
    // A different key from "statistics.headshot": this one is plural and without a prefix.
    static constexpr const char* iHeadshots = "headshots";
    static constexpr const char* iGetBonuses = "getBonuses";
    static constexpr const char* iTotalShots = "totalShots";
    static constexpr const char* iTotalHits = "totalHits";
    // From here on the constants carry no kind letter, so the value's type has to be taken from
    // TypedClientStats instead.
    static constexpr const char* rp = "rp";
    static constexpr const char* isReady = "isReady";
    static constexpr const char* oneshot = "oneshot";
    static constexpr const char* hint = "hint";
    static constexpr const char* optics = "optics";
  };
};

}  // namespace tarvil::inline network
