#include "core/settings/saved_settings.h"
#include "journeys/journey.h"

namespace tarvil {
namespace {

class Daily : public Journey {};

TEST_F(Daily, ANewcomerTakesTheDaysRewardAnAchievementAndAnInsignia) {
  Server().AddFault({{"on", "user.dailyreward.claim_entry"}, {"do", "error"}, {"code", 100}, {"times", 1}});
  dailyWindowOpensByItself = true;
  SignUp("Dutiful");

  // The window comes by itself; the first claim is refused, and the reward waits to be taken again.
  player->Tap("TaskRow/Take");
  player->Wait("DailyDot");
  player->Tap("Daily");
  player->Tap("TaskRow/Take");
  player->WaitForText("Your reward");
  EXPECT_EQ(TextOf("Gold/Value"), "8 200");
  player->Tap("Dismiss");
  player->WaitUntilGone("DailyDot");

  player->Tap("Chat");
  player->Type("Draft", "Hello, everyone");
  player->Tap("Send");
  player->Tap("Back");
  WaitForMenu();
  player->Tap("Achievements");
  player->Tap("Row/Take");
  EXPECT_EQ(TextOf("Content/Name"), "Talker");
  player->Tap("Accept");
  player->WaitUntil([&] { return TextOf("Crystals/Value") == "301"; }, "the achievement's crystal arriving");

  // A developer may move the calendar on to the day that brings an insignia.
  SavedSettings::Instance()->debug = true;
  player->Tap("Back");
  WaitForMenu();
  player->Tap("Daily");
  player->Tap("Day7");
  player->Tap("TaskRow/Take");
  player->Tap("Dismiss");
  player->Tap("Achievements");
  player->Tap("InsigniasTab");
  player->WaitUntil([&] { return TextOf("medal_everydayentry/Count") == "1"; }, "the insignia counted");
  EXPECT_EQ(TextOf("cup_topweekclan/Count"), "0");
}

}  // namespace
}  // namespace tarvil
