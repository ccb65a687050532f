/*
 * Drives the download window on top of the download service and a local server. Damage that
 * persists makes it retry on its own and then ask the player, while the stop button ends the run
 * without a retry. Opening the window again starts a new run, which continues from the bytes
 * already on the device.
 */
#include "content/content_test.h"
#include "engine/ui/controls/button.h"
#include "scene_support/scene_source.h"
#include "ui/download/download_assets_ui_service.h"

namespace tarvil::content {
namespace {

class DownloadWindow : public DownloadTest {
 protected:
  DownloadWindow() { Publish({{"canyon", Bytes(1000)}}, {}); }

  void Open() {
    window->StartDownloadAllFiles({"canyon"});
    window->OnLoadCompleted = [this] { ++completions; };
  }
  bool IsAsking() const { return question->sceneObject->IsActiveInHierarchy(); }

  const Handle<ui::DownloadAssetsUiService> window = ui::DownloadAssetsUiService::Create();
  const Handle<ui::ModalQuestionWindow> question = window->progressBarLoading->modalQuestionWindow;
  int completions = 0;
};

TEST_F(DownloadWindow, RetriesSilentlyThenAsksAndClosesWhenDone) {
  server.Misbehave(PathOf("canyon"), {.corrupt = true});
  Open();
  EXPECT_TRUE(window->IsShowLoading());
  ASSERT_TRUE(StepUntil([&] { return IsAsking(); }));
  // A run that meets nothing but damaged answers reports one error, so five errors mean five
  // silent runs before the question appears.
  EXPECT_EQ(errors.size(), 5);

  server.Behave();
  StepFor(1);
  question->OnPressButton(ui::ModalQuestionWindow::kCenter);
  ASSERT_TRUE(StepUntil([&] { return completions == 1; }));
  StepFor(1);
  EXPECT_FALSE(window->IsShowLoading() || window->animationShowHide->IsShow());
  EXPECT_EQ(ReadFile(OnDevice("canyon")), Bytes(1000));
}

TEST_F(DownloadWindow, StaysStoppedAndResumesWhenOpenedAgain) {
  server.Misbehave(PathOf("canyon"), {.stallAfter = 300, .rangedOnly = true, .times = 1});
  Open();
  ASSERT_TRUE(StepUntil([&] { return ReadFile(OnDevice("canyon_temp")) == Bytes(300); }));
  int runs = 0;
  // The empty step name opens a run, so this counts the runs that start from here on. The one
  // already under way is not included.
  service->OnStartStep.Subscribe([&](const String& step) { runs += step.empty(); });

  ComponentOn<Button>("StopDownload")->onClick.Invoke();
  ASSERT_TRUE(StepUntil([&] { return errors.size() == 2; }));
  // Leaves time for an automatic retry to show itself, which the count of runs would reveal.
  StepFor(1);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(window->IsShowLoading());

  Open();
  ASSERT_TRUE(StepUntil([&] { return completions == 1; }));
  EXPECT_THAT(Ranges("canyon"), testing::ElementsAre("bytes=0-", "bytes=300-"));
}

}  // namespace
}  // namespace tarvil::content
