#pragma once

#include "engine/reflect/reflect.h"

namespace tarvil::inline network {

struct UserNotificationSettingsData : Record {
  bool enabled = false;
  bool backToGame = false;
  bool dailyAward = false;
  bool soloTournamentBegin = false;
  bool groupTournamentBegin = false;
  bool gameEvents = false;
};

struct UserSettingsBooster : Record {
  bool armorAddonInstall = false;
  bool armorAddonBuy = false;
  bool armorCamoInstall = false;
  bool armorCamoBuy = false;
  bool rifleAddonInstall = false;
  bool rifleAddonBuy = false;
  bool rifleCamoInstall = false;
  bool rifleCamoBuy = false;
};

/// `clientSettings` is a JSON text that the server keeps for the client without looking into it.
struct UserSettingsData : Record {
  Ref<UserNotificationSettingsData> notification;
  Ref<UserSettingsBooster> booster;
  String clientSettings;
};

struct BonusInfo : Record {
  String bonus;
  int32_t remainCount = 0;
};

struct UserBonusesList : Record {
  List<Ref<BonusInfo>> list;
};

}  // namespace tarvil::inline network
