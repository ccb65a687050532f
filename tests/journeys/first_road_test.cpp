/*
 * Follows a newcomer from the main menu into battle and back, with taps on one side and the
 * server's record of requests on the other. The fixture's waits poll the rank badge and the
 * soldier's viewer, as neither need be ready when the menu is. One test carries gold and rank
 * points through a short battle; the other takes a location from locked to downloaded, then
 * launches again to see what was kept.
 */
#include <gmock/gmock.h>

#include "core/game_state/game_info.h"
#include "engine/ui/graphics/image.h"
#include "inventory/viewer/shared_view_model.h"
#include "journeys/battle_journey.h"
#include "network/client/network_controller.h"
#include "network/protocol/cheat_api.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil {
namespace {

class FirstRoad : public BattleJourney {
 protected:
  static int64_t Stat(const TypedStat<int64_t>& stat) { return GameInfo::Get().AccountInfo->stats->Get(stat); }

  /// Until the top bar shows the badge of that rank.
  void WaitForRankBadge(std::string_view sprite) {
    player->WaitUntil(
        [&] {
          // A badge that has no sprite yet counts as not shown, so the wait goes on and no name is
          // read from null.
          const auto shown = player->Wait("PlayerCard/Rank")->GetComponent<Image>()->GetSprite();
          return shown && shown->name == sprite;
        },
        fmt::format("the badge {}", sprite));
  }

  void WaitForSoldier() {
    player->WaitUntil(
        [] {
          // Both conditions are needed, because a model can be loaded while the object that shows
          // it is inactive.
          const auto viewer = inventory::SharedViewModel::Instance()->GetViewerCharacterModel();
          return viewer->LoadedModel && viewer->cameraModel->IsActiveInHierarchy();
        },
        "the soldier showing");
  }
};

TEST_F(FirstRoad, ANewcomerFightsAndComesBackToNewGoldAndRank) {
  StartServer({"--battle-seconds", "10"}).Control({{"holdFire", true}});
  SignUp("Newcomer");
  WaitForSoldier();
  EXPECT_EQ(TextOf("PlayerName"), "Newcomer");
  EXPECT_EQ(TextOf("Gold/Value"), "8 000");
  EXPECT_EQ(TextOf("RankName"), "Private");
  WaitForRankBadge("rank_01");
  // One short battle is no promotion by itself.
  Network().Send(ClientApi::cheat::reppointsSet, {.value = 119});
  // Seeing 119 proves that the points have arrived before the battle starts. One more point
  // reaches 120, so the battle's own points bring the promotion checked below.
  player->WaitForText("119 / 120");

  TapPastPopUps("Play");
  player->Tap("StartBattle");
  WaitForBattle();
  EXPECT_EQ(Server().Requests("battle.request").at(0),
            Json::Parse(R"({"battleType": "solo", "location": "warehouse"})"));
  player->Tap("Fire");
  TapPastPopUps("Continue");

  WaitForMenu();
  WaitForSoldier();
  const int64_t gold = Stat(TypedClientStats::money);
  EXPECT_GT(gold, 8000);
  // Builds the label's grouping by hand: 8250 gives "8 250", and the padding to three digits makes
  // 8005 "8 005". This holds below a million.
  EXPECT_EQ(TextOf("Gold/Value"), fmt::format("{} {:03}", gold / 1000, gold % 1000));
  EXPECT_EQ(TextOf("RankName"), "Private First Class");
  WaitForRankBadge("rank_02");
  Picture("menu_after_battle");
  TapPastPopUps("Play");
  player->Wait("StartBattle");
}

TEST_F(FirstRoad, LocationsAreLockedUntilTheirRankAndThenDownloadedAndRemembered) {
  SignUp();
  TapPastPopUps("Play");
  player->Wait("warehouse/Controls/Buttons/StartBattle");
  player->Tap("PreviousLocation");
  player->Wait("summit/Controls/Buttons/Info");
  EXPECT_EQ(TextOf("summit/Locked/NeededName"), "Warrant Officer");
  EXPECT_FALSE(player->Sees("StartBattle") || player->Sees("Download"));
  player->Drag("summit", {0, -200});
  player->Wait("canyon/Controls/Buttons/Info");
  EXPECT_EQ(TextOf("canyon/Locked/NeededName"), "Sergeant");
  EXPECT_FALSE(player->Sees("StartBattle") || player->Sees("Download"));

  // The list decides its locks when it opens.
  player->Tap("Back");
  WaitForMenu();
  constexpr int64_t kPointsOfTheCanyonsRank = 1470;
  Network().Send(ClientApi::cheat::reppointsSet, {.value = kPointsOfTheCanyonsRank});
  player->WaitForText("Sergeant");
  TapPastPopUps("Play");
  player->Tap("canyon/Controls/Buttons/Download");
  player->Wait("canyon/Controls/Buttons/StartBattle");
  player->Tap("DownloadAll");
  player->WaitUntilGone("DownloadAll");
  player->Tap("Back");
  WaitForMenu();

  Launch();
  WaitForMenu();
  TapPastPopUps("Play");
  // No download is tapped in this run, so a start button here means that the earlier download was
  // remembered.
  player->Wait("canyon/Controls/Buttons/StartBattle");
  player->Tap("NextMode");
  // The path starts at the team mode, since the shorter path used above does not say which mode's
  // list is meant.
  player->Tap("Team/Mode/Right/Main/Locations/Viewport/Content/canyon/Controls/Buttons/StartBattle");
  player->Wait("Fire");
  EXPECT_EQ(Server().Requests("battle.request").at(0), Json::Parse(R"({"battleType": "team", "location": "canyon"})"));
}

}  // namespace
}  // namespace tarvil
