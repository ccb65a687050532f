/*
 * Drives the widget gallery scene by taps and drags and checks what its labels, pictures and
 * positions become. Each test launches the scene afresh and opens the page it needs. Changes that
 * take time are waited for by condition instead of by a fixed pause.
 */
#include <gmock/gmock.h>

#include "core/components/screen_fitting.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "journeys/journey.h"
#include "support/find_components.h"
#include "ui/widgets/backgrounds.h"

namespace tarvil {
namespace {

using testing::Contains;

TEST_F(Journey, EveryWindowOfTheGalleryOpensAndGivesTheScreenBack) {
  LaunchScene("WidgetGallery");
  // The order matters, as some controls belong to windows opened by the ones before. Close is
  // given with its path because two windows have one.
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
  // The rank number is not in sight until a promotion or demotion brings it.
  EXPECT_FALSE(drive::Driver::Sees("RankNumber"));
  player->Tap("Promote");
  player->WaitForText("Rank 20 of 20");
  EXPECT_EQ(TextOf("RankNumber"), "Rank 20");
  player->Tap("Demote");
  player->WaitForText("Rank 1 of 20");
  EXPECT_EQ(TextOf("RankNumber"), "Rank 1");
}

TEST_F(Journey, TheFadedPictureOfTheGalleryStaysInSightThroughItsCurve) {
  LaunchScene("WidgetGallery");
  player->Tap("SmallTab");
  EXPECT_THAT(player->Texts(), Contains("100% » 100%"));
  // The drag is far longer than the slider, which pins it at its low end. There an input of 0%
  // still comes out as 20%, so the picture never quite vanishes.
  player->Drag("Opacity", {-2000, 0});
  player->WaitForText("0% » 20%");
}

TEST_F(Journey, TheMotionPagePlaysItsAnimationsInTurnAndItsMomentsPass) {
  LaunchScene("WidgetGallery");
  player->Tap("MotionTab");
  player->WaitForText("Gone in a moment");
  // Both helpers look the object up again on each call, so every poll reads the present state.
  const auto image = [this](std::string_view name) { return player->Wait(name)->GetComponent<Image>(); };
  const auto runnerX = [this] { return player->Wait("Runner")->GetLocalPosition().x; };
  EXPECT_NEAR(runnerX(), -110, 1);

  player->Tap("Play");
  // The first goes before the others start.
  player->WaitUntil([&] { return image("Dawn")->GetColor().a > 0.9f; }, "the dawn");
  // The charge must lag while the dawn is nearly done, which shows that they play in turn and not
  // together.
  EXPECT_LT(image("Charge")->GetFillAmount(), 0.5f);
  player->WaitUntil([&] { return runnerX() > 100; }, "the run");
  // By the time the runner has crossed, the charge has to be full as well.
  EXPECT_GT(image("Charge")->GetFillAmount(), 0.99f);

  player->Drag("Scrub", {-2000, 0});
  player->WaitUntil([&] { return runnerX() < -100; }, "the scrub back");
  player->Tap("FullTank");
  EXPECT_EQ(image("Tank")->GetFillAmount(), 1);
  player->Tap("EmptyTank");
  EXPECT_EQ(image("Tank")->GetFillAmount(), 0);

  const auto backdrop = The<ui::BackgroundImages>()->sceneObject;
  // The height is taken before Rise is tapped; afterwards the starting place could no longer be
  // checked.
  const float low = backdrop->GetLocalPosition().y;
  player->Tap("Rise");
  player->WaitUntil([&] { return backdrop->GetLocalPosition().y > -1; }, "the backdrop rising");
  EXPECT_LT(low, -400);

  // The banner is wider than its column, and never grows past its own size.
  const auto banner = The<RationFitterScale>()->sceneObject;
  const float scale = banner->GetLocalScale().x;
  EXPECT_LE(scale, 1);
  // The width at this scale must fit the column, with half a unit allowed for rounding. A column
  // 210 wide would allow a scale of up to about 0.501.
  EXPECT_LE(420 * scale, banner->GetComponent<RectTransform>()->GetParentRect()->GetSize().x + 0.5f);

  EXPECT_FALSE(drive::Driver::Sees("Flare"));
  player->WaitUntilGone("Note", 6);
}

TEST_F(Journey, TheGalleryPassesValuesOnInTheirOtherForms) {
  LaunchScene("WidgetGallery");
  player->Tap("ConvertersTab");
  const auto shown = [&](const char* stat) { return TextOf(fmt::format("{}/Value", stat)); };
  // The slider's ends: a share, the same on a scale of a hundred, and a scale that only its middle half moves.
  for (const auto& [drag, fraction, percent, middle] :
       {std::tuple{-2000.0f, "0.00", "0", "0.0"}, std::tuple{2000.0f, "1.00", "100", "10.0"}}) {
    // Drags of 2000 either way overshoot, so only the two ends are compared and the exact length
    // of the slider doesn't matter.
    player->Drag("Amount", {drag, 0});
    EXPECT_EQ(shown("Fraction"), fraction);
    EXPECT_EQ(shown("Percent"), percent);
    EXPECT_EQ(shown("Middle"), middle);
  }

  player->Tap("ManyLetters");
  EXPECT_EQ(TextOf("Unread/Count"), "12");
  EXPECT_THAT(player->Texts(), Contains("New letters"));
  EXPECT_FALSE(drive::Driver::Sees("AllRead"));
  player->Tap("NoMail");
  // Waiting for AllRead first lets the panels change over before Unread is expected to be gone.
  player->Wait("AllRead");
  EXPECT_FALSE(drive::Driver::Sees("Unread"));
  EXPECT_THAT(player->Texts(), Contains("No new letters"));

  // The lamp goes on and off with the panel, told by the panel itself.
  EXPECT_FALSE(drive::Driver::Sees("Lamp"));
  player->Tap("ShowDetails");
  player->Wait("Lamp");
  // The same button closes the panel again, and the lamp has to follow it both ways.
  player->Tap("ShowDetails");
  player->WaitUntilGone("Lamp");
}

}  // namespace
}  // namespace tarvil
