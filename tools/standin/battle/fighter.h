#pragma once

#include "standin/battle/outcome.h"

namespace tarvil::standin {

/// A player's figures in battle, with all the equipment counted in. The wire calls it `state`.
struct CombatValues {
  int battery = 0;
  int scan = 0;
  int search = 0;
  int camo = 0;
  int zoom = 0;
  int startZoom = 0;
  double zoomSpeed = 0;
  int damage = 0;
  int accuracy = 0;
  int ammo = 0;
  double rateOfFire = 0;
  int recoil = 0;
  int rpKill = 0;
  int rpHeadshot = 0;
  int rpOneshot = 0;
  int rpQuickkill = 0;
  double rpKoeff = 1;
  int headDamageAddon = 0;
  int headProtectionAddon = 0;
  int bodyDamageAddon = 0;
  bool resurrectSpeedUp = false;
  /// Percentages.
  int botInvis = 0;
  int bonusGoldFactor = 0;
  int bonusRp = 0;
  bool autoheadshots = false;
  bool antibot = false;
};
STANDIN_FIELDS(CombatValues, battery, scan, search, camo, zoom, startZoom, zoomSpeed, damage, accuracy, ammo,
               rateOfFire, recoil, rpKill, rpHeadshot, rpOneshot, rpQuickkill, rpKoeff, headDamageAddon,
               headProtectionAddon, bodyDamageAddon, resurrectSpeedUp, botInvis, bonusGoldFactor, bonusRp,
               autoheadshots, antibot)

/// One participant of a battle: a person, or a bot or a resident whom the server plays.
struct Fighter {
  Fighter(Realm& realm, const Player& player, int team);

  std::string id;
  int team;
  /// Null for those whom the server plays.
  Player* person = nullptr;
  /// A nameless bot, whose place a person may take.
  bool isBot = false;
  Json card;
  /// The members of the wire record that never change.
  Json profile;
  CombatValues values;
  int maxHealth = 0;
  /// How one whom the server plays shoots at people, and at others whom it plays.
  BotAim aim;
  BotAim aimAtBots;

  /// A person's key to the game socket, and the id of the lobby's record of it.
  std::string ticket;
  int recordId = 0;
  std::shared_ptr<Peer> peer;

  int spawnPoint = -1;
  int health = 0;
  bool ready = false;
  bool left = false;
  double spawnedAt = 0;
  double respawnAt = 0;
  bool oneShot = false;
  double hintUntil = 0;
  int killStreak = 0;
  double lastKillAt = 0;
  /// Who has hurt this fighter in this life, the latest last.
  std::vector<std::string> attackers;
  /// Whom the server is aiming at for this fighter.
  std::string target;
  Outcome outcome;

  bool IsAlive() const { return health > 0; }
  bool IsFighting() const { return ready && !left && IsAlive(); }
  /// Stat name to value.
  Json GameStats(const Realm& realm) const;
  Json Record(const Realm& realm) const;
};

}  // namespace tarvil::standin
