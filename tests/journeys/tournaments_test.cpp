/*
 * Plays a solo and a group tournament through the real screens, from registration to a won battle.
 * The fixture opens mode selection, slides the carousel to a tournament and wins battles against
 * bots that hold their fire. Waiting is cut short by moving the server's clock to moments read
 * from the client's own models. The tests check both what the screens show and what the services
 * and the server recorded.
 */
#include "core/services/services.h"
#include "engine/assets/terms.h"
#include "engine/ui/input/input_system.h"
#include "journeys/battle_journey.h"
#include "metagame/mode_selection/mode_selection_scroller.h"
#include "metagame/tournaments/model/tournament_group_service.h"
#include "metagame/tournaments/model/tournament_solo_service.h"
#include "network/protocol/friends_api.h"
#include "network/protocol/group_api.h"
#include "social/groups/model/group_service.h"
#include "support/find_components.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil {
namespace {

// Shared steps for both tournaments. OpenModes must come before WinBattle, because only there are
// the bots told to hold their fire.
class TournamentJourney : public BattleJourney {
 protected:
  // The order to hold fire is given before Play is tapped, so it already stands when any later
  // battle begins.
  void OpenModes() {
    Server().Control({{"holdFire", true}});
    TapPastPopUps("Play");
    player->Wait("StartBattle");
  }
  // The frame's name serves twice: it finds the button to tap and it tells when the slide is over.
  // Waiting for the scroller's focus keeps the next tap from landing while the frames still move.
  void SlideBackTo(const char* frame) {
    player->Tap(fmt::format("{}/PreviousMode", frame));
    const auto carousel = The<metagame::ModeSelectionScroller>();
    player->WaitUntil([&] { return carousel->startFocusModeSelectionScrollerFrame->sceneObject->name == frame; },
                      "the slide");
  }
  // Without TARVIL_SHOTS in the environment this returns at once, so ordinary runs don't pay for
  // the pause.
  void Look(std::string_view name) {
    if (!std::getenv("TARVIL_SHOTS")) return;
    player->Sleep(2.5);
    Picture(name);
  }
  /// Moves the server's clock a second past that moment.
  void SkipTo(const Ref<TimeData>& moment) {
    // A moment already past counts as zero, so the clock never goes backwards: 30 seconds left
    // skips 31, and 5 seconds ago skips 1.
    const double seconds = std::max(moment->GetActualVia(), 0) + 1;
    Server().Skip(seconds);
  }

  /// The bots hold their fire, so one kill wins.
  void WinBattle() {
    TapPastPopUps("JoinBattle");
    WaitForBattle();
    ShootAt(HeadOf(Enemies().First()));
    player->Wait("Feed/KillLine");
    // The kill settles the battle, and the skip carries the server past the battle's finish so
    // that the result comes without a real wait.
    SkipTo(battle::CurrentGameStatus::Get()->battleInfo->finishedVia);
    player->Wait("Victory");
    EXPECT_FALSE(player->Sees("Restart"));
    TapPastPopUps("Continue");
    player->WaitUntilGone("Results");
  }
};

TEST_F(TournamentJourney, ASoloTournamentIsPlayedToItsReward) {
  SignUp();
  const auto tournaments = Services::Get<metagame::TournamentSoloService>();
  OpenModes();
  SlideBackTo("SoloTournament");
  Look("tournament_solo_frame");
  player->Tap("FreeEntry");
  player->Wait("SoloRegistered");
  // Read once registration has shown. Its id later finds both the tours and the final result.
  const auto tournament = tournaments->GetActualTournament();
  SkipTo(tournament->startDate);
  player->Tap("OpenSoloTournament");
  player->Wait("MatchPlayer/Own");
  // Escape goes back to where the tournament was entered, not to the menu.
  player->Wait("SoloTournament/Top/Back");
  player->WaitUntil([] { return !InputSystem::Get().IsBlocked(); }, "the screen taking keys");
  player->Key("Escape");
  player->WaitUntil([] { return ui::PreloadSceneDispatcher::IsSceneInFocus("ModeSelection"); }, "mode selection");
  player->Tap("OpenSoloTournament");
  player->Wait("MatchPlayer/Own");

  for (const int32_t number : {1, 2}) {
    // Tours are looked up by number from 1, and each start has to be passed before its battle can
    // be joined.
    const auto tour = tournaments->SoloTournamentTourTable().GetTourForTournament(tournament->id, number);
    SkipTo(tour->data->startDate);
    // The screen turns to the second tour by the player's own clock, which no skip moves.
    Look(fmt::format("tournament_solo_tour_{}", number));
    WinBattle();
  }

  Look("tournament_solo_end");
  player->Wait("OverForYou");
  EXPECT_FALSE(player->Sees("WaitForBattle"));
  EXPECT_EQ(TextOf("FinalPlaceValue"), "1");
  TapPastPopUps("TakeReward");
  player->Wait("Claim");
  player->Tap("Claim");
  // Leave goes where Escape does.
  player->Tap("LeaveTournament");
  player->WaitUntil([] { return ui::PreloadSceneDispatcher::IsSceneInFocus("ModeSelection"); }, "mode selection");
  const auto result = tournaments->soloTournamentResult.GetByTournamentId(tournament->id);
  EXPECT_EQ(result->position, 1);
  // The last reward the client accepted must be the very one named in the stored result.
  EXPECT_EQ(Server().Requests("reward.accept").back()["id"], Json(result->reward->id));
}

TEST_F(TournamentJourney, AGroupWinsATourInRussian) {
  SignUp("Hawk", {.width = 1024, .height = 768});
  Terms::SetLanguage("Russian");
  // A resident, who takes any invitation.
  const auto found = Network().SendAsync(ClientApi::friendsApi::search, {.value = "Pebble"});
  player->WaitUntil([&] { return found.IsDone(); }, "the search");
  // An assertion that stops the test, since First() below needs a reply with at least one player
  // in it.
  ASSERT_TRUE(found.Result().data && !found.Result().data->data.empty());
  Network().Send(ClientApi::groupApi::create, {.name = "Night Owls"});
  Network().Send(ClientApi::groupApi::invites_group_send, {.userUUID = found.Result().data->data.First()->uuid});
  // Two members are the player who created the group and the invited friend. Registration waits
  // for both.
  player->WaitUntil([] { return social::Groups().CountMembers() == 2; }, "the friend's joining");

  OpenModes();
  SlideBackTo("SoloTournament");
  Look("tournament_solo_frame_ru");
  SlideBackTo("GroupTournament");
  Look("tournament_group_frame");
  player->Tap("RegisterGroup");
  player->Wait("GroupRegistered");
  player->WaitForText("]Hawk");
  Look("tournament_group_registered");
  const auto& tournaments = metagame::GroupTournaments();
  SkipTo(tournaments.GetActualTournament()->startDate);
  player->Tap("OpenGroupTournament");
  player->Wait("SemiFinal");
  Look("tournament_group_first_tour");
  // The tournament's start and the tour's start are separate moments, so the clock is moved once
  // for each.
  SkipTo(tournaments.GetCurrentTour()->startDate);
  WinBattle();

  player->Wait("Final");
  EXPECT_FALSE(player->Sees("LeaveTournament"));
  // With the final already on the screen, the tour just won is asked for by index rather than as
  // the current one.
  EXPECT_EQ(metagame::OwnMatch::Among(tournaments.GetTourByIndex(1)->matches)->mine->winner, true);
  Look("tournament_group_break");
}

}  // namespace
}  // namespace tarvil
