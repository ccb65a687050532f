/*
 * Builds a battle participant from a player's equipment and describes it for the wire. The
 * constructor works out the combat values once and stores the unchanging part of the record as the
 * profile; Record joins this with the changing figures from GameStats whenever somebody needs the
 * whole. Battle changes the fighter's fields directly, so GameStats reads them afresh on each
 * call.
 */
#include "standin/battle/fighter.h"

#include "standin/lobby/account.h"
#include "standin/model/equipment.h"

namespace tarvil::standin {
namespace {

/// The client waits (1200 - rate) milliseconds between shots.
constexpr double kFastestRate = 1000;
// Recoil falls by one for each point of accuracy, down to the least: accuracy 90 gives 40, while
// 115 would give 15 and is raised to 20.
constexpr int kRecoilAtNoAccuracy = 130;
constexpr int kLeastRecoil = 20;

CombatValues ValuesOf(const Equipment& rifle, const Equipment& armor) {
  const auto rifleStat = [&](const char* name) { return static_cast<int>(rifle.Stat(name)); };
  // Armor bonuses go by the same name as the stat they raise, so they are added here. A rifle's
  // mostly have names of their own and are added one by one below. Casting a stat to int drops its
  // fraction.
  const auto armorStat = [&](const char* name) { return static_cast<int>(armor.Stat(name)) + armor.Bonus(name); };
  const int accuracy = rifleStat("accuracy") + rifle.Bonus("bonusAccuracy");
  return {.battery = armorStat("battery"),
          .scan = armorStat("scan"),
          .search = armorStat("search"),
          .camo = armorStat("camo"),
          .zoom = rifleStat("zoom"),
          .startZoom = rifleStat("startZoom"),
          .zoomSpeed = rifle.Stat("zoomSpeed"),
          .damage = rifleStat("damage") + rifle.Bonus("bonusDamage"),
          .accuracy = accuracy,
          .ammo = rifleStat("ammo") + rifle.Bonus("ammo"),
          .rateOfFire = std::min(kFastestRate, rifle.Stat("rateOfFire") + rifle.Bonus("bonusSpeed")),
          .recoil = std::max(kLeastRecoil, kRecoilAtNoAccuracy - accuracy),
          .rpKill = rifleStat("rpKill"),
          .rpHeadshot = rifleStat("rpHeadshot"),
          .rpOneshot = rifleStat("rpOneshot"),
          .rpQuickkill = rifleStat("rpQuickkill"),
          .rpKoeff = rifle.Stat("rpKoeff"),
          .headDamageAddon = rifle.Bonus("damageHead"),
          .headProtectionAddon = armor.Bonus("head_armor"),
          .bodyDamageAddon = rifle.Bonus("damageBody"),
          .resurrectSpeedUp = armor.HasPerk("quickresp"),
          .botInvis = armor.Bonus("botInvis"),
          .bonusGoldFactor = rifle.Bonus("bonusGold"),
          .bonusRp = rifle.Bonus("bonusRp") + armor.Bonus("rep"),
          .autoheadshots = rifle.HasPerk("bonusAutoheadshots"),
          .antibot = armor.HasPerk("antibot")};
}

}  // namespace

// isBot is worked out from the member `id`, which therefore has to stay declared before it.
// Whoever is not among the realm's stored players counts as a bot.
Fighter::Fighter(Realm& realm, const Player& player, int team)
    : id(player.uuid), team(team), isBot(!realm.state.players.contains(id)), card(realm.Card(player)) {
  const auto rifle = Equipment::InUse(realm.world, kRifles, player);
  const auto armor = Equipment::InUse(realm.world, kArmors, player);
  values = ValuesOf(rifle, armor);
  maxHealth = static_cast<int>(armor.Stat("health")) + armor.Bonus("health");
  // The state is encoded here once, from the equipment alone. What Battle::Add sets afterwards for
  // the server's fighters does not alter it, though their new maxHealth does show in GameStats.
  profile = {{"id", id},
             {"isBot", isBot},
             {"team", team},
             {"stats", StatList(PublicStats(realm, player))},
             {"state", Encode(values)},
             {"currentRifle", rifle.SetRecord()},
             {"currentArmor", armor.SetRecord()}};
  if (const Json smart = rifle.SmartRecord(); !smart.IsNull()) profile["rifleSmart"] = smart;
  if (const Json smart = armor.SmartRecord(); !smart.IsNull()) profile["armorSmart"] = smart;

  // A resident keeps a null person, which is how the battle knows whom the server plays, and needs
  // neither ticket nor lobby record.
  if (player.resident) return;
  // Looked up in the realm because rewards and payments must change the stored player, while the
  // argument is const.
  person = &realm.PlayerOf(id);
  ticket = NewToken();
  recordId = realm.state.NextId();
}

Json Fighter::GameStats(const Realm& realm) const {
  const int hint = realm.SecondsUntil(hintUntil);
  // The keys are the names that Battle::SendStats picks from, so renaming one means changing its
  // callers too. A hint that has run out is sent as null, not 0.
  return {{"isBot", isBot},
          {"isReady", ready},
          {"isDied", !IsAlive()},
          {"countdownDiedTimer", IsAlive() ? 0 : realm.SecondsUntil(respawnAt)},
          {"currentHp", health},
          {"maxHP", maxHealth},
          {"rp", outcome.rp},
          {"totalKill", outcome.kills},
          {"totalDeath", outcome.deaths},
          {"headshots", outcome.headshots},
          {"totalShots", outcome.shots},
          {"totalHits", outcome.hits},
          {"oneShot", oneShot},
          {"hint", hint > 0 ? Json(hint) : Json()}};
}

Json Fighter::Record(const Realm& realm) const {
  return With(profile, {{"statsGame", StatList(GameStats(realm))}, {"spawnPoint", std::to_string(spawnPoint)}});
}

}  // namespace tarvil::standin
