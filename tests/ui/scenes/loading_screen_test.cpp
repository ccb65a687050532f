/*
 * Checks the loading screen's view: its progress bar, percent label and status line, and how the
 * status line is laid out with and without the bar. The fixture fixes the language and loads the
 * real scene beside the test world, and the tests call the view's setters and read its parts back.
 */
#include "ui/scenes/loading_screen.h"

#include <gtest/gtest.h>

#include "engine/assets/scene_loader.h"
#include "engine/assets/terms.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/rect_transform.h"
#include "scene_support/scene_source.h"
#include "support/world_test.h"

namespace tarvil::ui {
namespace {

class LoadingScreen : public WorldTest {
 protected:
  LoadingScreen() {
    Terms::SetLanguage("English");
    SceneLoader::Load("LoadingScreen", LoadMode::Additive);
  }

  static UiLoadBackground& View() { return *ComponentOn<UiLoadBackground>("LoadingView"); }
  static String Percent() { return View().labelPercentsProgress->GetText(); }
  static bool Shows(const Handle<Component>& part) { return part->sceneObject->IsActiveSelf(); }
};

TEST_F(LoadingScreen, WritesTheWholePercentsReachedAndBringsTheBarBackAfterAPlainLine) {
  // Percents are cut, not rounded: 0.456 gives 45% and 0.999 gives 99%, so 100% appears only at
  // the very end. The bar itself takes the exact fraction, and going back from 1 to 0 is allowed.
  for (const auto& [progress, shown] : {std::pair{0.456f, "45%"}, {0.999f, "99%"}, {1.0f, "100%"}, {0.0f, "0%"}}) {
    View().SetProgress(progress);
    EXPECT_EQ(Percent(), shown) << progress;
    EXPECT_FLOAT_EQ(View().progressLine->imageProgress->GetFillAmount(), progress);
  }

  View().SetOnlyLabelText("Checking the files");
  EXPECT_EQ(View().loadingLabel->GetText(), "Checking the files");
  EXPECT_FALSE(Shows(View().progressLine));
  EXPECT_FALSE(Shows(View().labelPercentsProgress));
  View().SetProgress(0.5f);
  EXPECT_TRUE(Shows(View().progressLine));
  EXPECT_TRUE(Shows(View().labelPercentsProgress));
  EXPECT_EQ(Percent(), "50%");

  View().SetLabelLoadingScenes();
  const String scenes = View().loadingLabel->GetText();
  View().SetLabelLoadingAssets();
  // The wording itself is left open; it is enough that the two stages read differently and that
  // neither lookup leaves the line blank.
  EXPECT_NE(View().loadingLabel->GetText(), scenes);
  EXPECT_FALSE(View().loadingLabel->GetText().empty());

  // Without a status line the two labels change nothing.
  View().loadingLabel = nullptr;
  View().SetLabelLoadingAssets();
  View().SetOnlyLabelText("Nowhere to go");
  // Even with no label to write to, asking for a plain line still hides the bar.
  EXPECT_FALSE(Shows(View().progressLine));
}

TEST_F(LoadingScreen, AStatusLineAloneIsCentredOnTheScreenAndBesideTheBarStartsAtItsEnd) {
  const auto status = View().loadingLabel;
  const auto bar = RectTransform::Of(View().progressLine->sceneObject);
  ComponentOn<LoadingSceneUi>("LoadingScreen")->SetActive();
  View().SetOnlyLabelText("Starting");
  // The layout needs a frame to take up the new alignment before the rectangles are read.
  Step();
  EXPECT_EQ(status->GetAlign(), Alignment::Center);
  EXPECT_NEAR(RectTransform::Of(status->sceneObject)->ScreenRect().Center().x, Screen::Width() / 2.0f, 0.5f);

  View().SetProgress(0.5f);
  Step();
  EXPECT_EQ(status->GetAlign(), Alignment::Left);
  // With the bar back, the line is moved as well as realigned: its left edge meets the bar's left
  // edge to within half a pixel.
  EXPECT_NEAR(RectTransform::Of(status->sceneObject)->ScreenRect().min.x, bar->ScreenRect().min.x, 0.5f);
}

}  // namespace
}  // namespace tarvil::ui
