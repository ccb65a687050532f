/*
 * Registers the fighter records with reflection, which is how generic code such as `ClassUtils`
 * finds their members by name.
 */
#include "network/records/battle/fighters.h"

namespace tarvil::inline network {

// The first name is the type, the second its base, the rest its members. A member added to a
// struct but not listed here stays unknown to reflection and is left out of copies by name.
TARVIL_RECORD(ArmorSetComponentData, Record, id, component, upgrade)
TARVIL_RECORD(ArmorSetData, Record, armor, components, addon, camo)
TARVIL_RECORD(RifleSetComponentData, Record, id, component, upgrade)
TARVIL_RECORD(RifleSetData, Record, rifle, components, addon, camo)
TARVIL_RECORD(PlayerState, Record, battery, scan, search, camo, zoom, startZoom, zoomSpeed, damage, accuracy, ammo,
              rateOfFire, recoil, rpKill, rpHeadshot, rpOneshot, rpQuickkill, rpKoeff, headDamageAddon,
              headProtectionAddon, bodyDamageAddon, resurrectSpeedUp, botInvis, bonusGoldFactor, killchain,
              autoheadshots, bonusRp, antibot, oneshot, autoshoot)
TARVIL_RECORD(PlayerInfoData, Record, id, stats, statsGame, currentRifle, currentArmor, state, armorSmart, rifleSmart,
              isBot, team, spawnPoint)

}  // namespace tarvil::inline network
