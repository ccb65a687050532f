/*
 * Describes to reflection the notification, booster and bonus records and the settings record that
 * combines the first two. The clientSettings text is listed as one plain string, so its inner
 * content is not described here.
 */
#include "network/records/player/settings.h"

namespace tarvil::inline network {

TARVIL_RECORD(UserNotificationSettingsData, Record, enabled, backToGame, dailyAward, soloTournamentBegin,
              groupTournamentBegin, gameEvents)
TARVIL_RECORD(UserSettingsBooster, Record, armorAddonInstall, armorAddonBuy, armorCamoInstall, armorCamoBuy,
              rifleAddonInstall, rifleAddonBuy, rifleCamoInstall, rifleCamoBuy)
TARVIL_RECORD(UserSettingsData, Record, notification, booster, clientSettings)
TARVIL_RECORD(BonusInfo, Record, bonus, remainCount)
TARVIL_RECORD(UserBonusesList, Record, list)

}  // namespace tarvil::inline network
