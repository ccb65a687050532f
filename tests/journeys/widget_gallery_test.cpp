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

TEST_F(Journey, TheGalleryPassesValuesOnInTheirOtherForms) {
  LaunchScene("WidgetGallery");
  player->Tap("ConvertersTab");
  const auto shown = [&](const char* stat) {
    return player->Wait(fmt::format("{}/Value", stat))->GetComponent<Text>()->GetText();
  };
  // The slider's ends: a share, the same on a scale of a hundred, and a scale that only its middle half moves.
  for (const auto& [drag, fraction, percent, middle] :
       {std::tuple{-2000.0f, "0.00", "0", "0.0"}, std::tuple{2000.0f, "1.00", "100", "10.0"}}) {
    player->Drag("Amount", {drag, 0});
    EXPECT_EQ(shown("Fraction"), fraction);
    EXPECT_EQ(shown("Percent"), percent);
    EXPECT_EQ(shown("Middle"), middle);
  }

  player->Tap("ManyLetters");
  EXPECT_EQ(player->Wait("Unread/Count")->GetComponent<Text>()->GetText(), "12");
  EXPECT_THAT(player->Texts(), Contains("New letters"));
  EXPECT_FALSE(drive::Driver::Sees("AllRead"));
  player->Tap("NoMail");
  player->Wait("AllRead");
  EXPECT_FALSE(drive::Driver::Sees("Unread"));
  EXPECT_THAT(player->Texts(), Contains("No new letters"));

  // The lamp goes on and off with the panel, told by the panel itself.
  EXPECT_FALSE(drive::Driver::Sees("Lamp"));
  player->Tap("ShowDetails");
  player->Wait("Lamp");
  player->Tap("ShowDetails");
  player->WaitUntilGone("Lamp");
}

}  // namespace
}  // namespace tarvil
