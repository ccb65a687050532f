#pragma once

#include "core/services/service.h"
#include "network/records/common.h"
#include "network/records/metagame/shop.h"
#include "network/records/player/account.h"

namespace tarvil::inline core {

enum class TournamentType { tournamentSolo, tournamentGroup };

/// The battle that the player has chosen.
struct SelectLocationInfo {
  /// The name of the location's scene.
  String NameLocation;
  network::BattleType BattleType{};
  core::TournamentType TournamentType{};
};

/// The shop's offers, kept between visits.
struct GameStuffsInfo {
  List<Ref<ShopBonus>> ShopBonuse;
  List<Ref<ShopData>> ShopCrystalData;
  List<Ref<ShopData>> ShopGoldData;
};

/// The state that the whole game shares.
class GameInfo : public Tracked, public IService {
 public:
  static GameInfo& Get();

  /// Absent until the lobby has sent it, which may be after the menu has opened. A disconnect leaves it in place.
  Ref<network::AccountInfo> AccountInfo;
  core::GameStuffsInfo GameStuffsInfo;
  core::SelectLocationInfo SelectLocationInfo;
};

/// The signed-in player's uuid; null until the lobby has sent the account.
String OwnUuid();

/// Well-known stats; 0 for one that is absent.
struct StatsTools {
  static int32_t GetRank(const Ref<StatsCollection>& stats);
  static int32_t GetCurrentMoney();
  static int32_t GetCurrentCrystals();
};

struct GlobalValues {
  static constexpr int32_t MaxGroupMembers = 6;
  static constexpr int32_t NewGroupCreateMinRank = 0;
  static constexpr const char* DefaultFlagName = "flags_96";
  static constexpr const char* DefaultCamouflage = "original";

  static bool IsDebug();
};

}  // namespace tarvil::inline core
