/*
 * Checks that loading a scene from the network covers the screen while it downloads the scene's
 * bundle. The scene dispatcher and the download service work together here, yet a download started
 * directly on the service must leave the screen uncovered, and a failed preload must uncover it
 * again.
 */
#include "content/content_test.h"
#include "core/services/service_templates.h"
#include "ui/scenes/loading_screen.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::content {
namespace {

class SceneDownload : public DownloadTest {
 protected:
  SceneDownload() {
    Services::Add(ServiceTemplates::CreateServiceFromTemplate<ui::PreloadSceneDispatcher>());
    Publish({{"canyon", Bytes(1000)}, {"summit", Bytes(1000)}}, {});
  }

  Handle<ui::LoadingSceneUi> LoadingScreen() { return Await(ui::Scenes().GetLoadingScene()); }
  bool IsCovered() { return LoadingScreen()->rootSceneDispatcher->IsActiveInHierarchy(); }
};

TEST_F(SceneDownload, ShowsTheLoadingScreenForItsOwnRunOnly) {
  ASSERT_FALSE(ui::Scenes().IsDispatcherLoaded());
  EXPECT_TRUE(Await(ui::Scenes().LoadSceneAssetFromNet("canyon")));
  EXPECT_EQ(ReadFile(OnDevice("canyon")), Bytes(1000));
  EXPECT_TRUE(IsCovered());

  // The cover is still up after a successful load, so it is taken down by hand before the
  // unrelated download.
  LoadingScreen()->SetInactive();
  EXPECT_TRUE(Download({"summit"}));
  EXPECT_FALSE(IsCovered());
}

TEST_F(SceneDownload, AFailedOneUncoversTheScreen) {
  server.Misbehave(PathOf("canyon"), {.status = 500});
  const auto preload = ui::Scenes().PreloadAssetBundle("Canyon");
  // Waits without Await, which would throw the failure of the task instead of letting the test
  // look at it.
  ASSERT_TRUE(StepUntil([&] { return preload.IsDone(); }));
  EXPECT_TRUE(preload.Failed());
  EXPECT_FALSE(errors.empty());
  EXPECT_FALSE(IsCovered());
}

}  // namespace
}  // namespace tarvil::content
