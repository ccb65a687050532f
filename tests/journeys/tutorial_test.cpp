#include <gmock/gmock.h>

#include "journeys/battle_journey.h"
#include "metagame/tutorial/model/tutorial_service.h"

namespace tarvil {
namespace {

using testing::HasSubstr;

class TutorialJourney : public BattleJourney {
 protected:
  /// The text of the hint in front, once it has come.
  std::string Hint() {
    player->Wait("TutorialHint/Frame/Buttons/Center");
    return metagame::Tutorial()->GetModalWindow()->textMessage->GetText();
  }
  /// What the server was last told.
  std::string StoredProgress() {
    const auto sent = Server().Requests("user.tutorial.set");
    return sent.empty() ? "" : sent.back()["value"].AsText();
  }
};

TEST_F(TutorialJourney, ANewcomerIsHintedIntoTheFirstBattleAndAResetBringsTheHintsBack) {
  SignUp("Newcomer", {}, true);
  player->Tap("Play");
  EXPECT_THAT(Hint(), HasSubstr("Turn the carousel"));
  CloseHint();

  Server().Control({{"holdFire", true}});
  player->Tap("StartBattle");
  EXPECT_THAT(Hint(), HasSubstr("Drag to aim"));
  CloseHint();
  player->Tap("Zoom");
  EXPECT_THAT(Hint(), HasSubstr("The scope brings them closer"));
  CloseHint();
  GetKilled();
  EXPECT_THAT(Hint(), HasSubstr("You are down"));
  player->Sleep(0.3);
  Picture("tutorial_respawn");
  CloseHint();
  EXPECT_EQ(StoredProgress(), "sign_up,first_run,mode_selection,battle_aim,battle_scope,battle_respawn");

  player->Key("Escape");
  player->Tap("Leave");
  WaitForMenu();
  TapPastPopUps("Settings");
  player->Tap("GeneralTab");
  player->Tap("ResetTutorialButton");
  player->Tap("ResetQuestion/Frame/Buttons/Right");
  player->WaitUntil([] { return metagame::Tutorial()->GetIsTutorialReset(); }, "the reset");
  EXPECT_FALSE(drive::Driver::Sees("ResetTutorialButton")) << "nothing is left to reset";
  player->Sleep(0.5);
  EXPECT_EQ(StoredProgress(), "");

  player->Key("Escape");
  EXPECT_THAT(Hint(), HasSubstr("Welcome, marksman"));
}

}  // namespace
}  // namespace tarvil
