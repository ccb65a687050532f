#include <gmock/gmock.h>

#include "engine/ui/text/text.h"
#include "journeys/journey.h"

namespace tarvil {
namespace {

using testing::Contains;

TEST_F(Journey, EveryWindowOfTheGalleryOpensAndGivesTheScreenBack) {
  LaunchScene("WidgetGallery");
  for (const char* control : {"Ask", "Right", "Center", "Grow", "Done", "Slide", "Sliding/Frame/Close", "FadeIn",
                              "Fading/Frame/Close", "AskReady", "Ready", "Wait", "ListsTab", "Down"}) {
    player->Tap(control);
  }
  EXPECT_THAT(player->Texts(), Contains("13"));
}

TEST_F(Journey, APromotionInTheGalleryNamesTheRankAndItsPlaceInTheTranslatedLine) {
  LaunchScene("WidgetGallery");
  player->Tap("SmallTab");
  EXPECT_THAT(player->Texts(), Contains("Rank 1 of 20"));
  EXPECT_FALSE(drive::Driver::Sees("RankNumber"));
  player->Tap("Promote");
  player->WaitForText("Rank 20 of 20");
  EXPECT_EQ(player->Wait("RankNumber")->GetComponent<Text>()->GetText(), "Rank 20");
  player->Tap("Demote");
  player->WaitForText("Rank 1 of 20");
  EXPECT_EQ(player->Wait("RankNumber")->GetComponent<Text>()->GetText(), "Rank 1");
}

TEST_F(Journey, TheFadedPictureOfTheGalleryStaysInSightThroughItsCurve) {
  LaunchScene("WidgetGallery");
  player->Tap("SmallTab");
  EXPECT_THAT(player->Texts(), Contains("100% » 100%"));
  player->Drag("Opacity", {-2000, 0});
  player->WaitForText("0% » 20%");
}

}  // namespace
}  // namespace tarvil
