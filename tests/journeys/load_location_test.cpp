/*
 * Loads locations with the scenes table missing, then with it restored but asked for a name that
 * it lacks.
 */
#include "battle/tools/load_scene_by_type.h"
#include "content/bundles/load_asset_bundle_utils.h"
#include "content/bundles/scene_by_server_location.h"
#include "inventory/viewer/shared_view_model.h"
#include "journeys/journey.h"
#include "support/log_capture.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::battle {
namespace {

using LoadingALocation = Journey;

TEST_F(LoadingALocation, FallsBackOnTheFirstOfTheTableAndStopsAtAnEmptyOne) {
  SignUp();
  const auto loading = content::LoadAssetBundleUtils::LoadScenesInfoAsync();
  player->WaitUntil([&] { return loading.IsDone(); }, "the scenes table");
  // The table is kept in `locations`, because the second half needs it back.
  const auto locations = std::exchange(loading.Result()->sceneByLocation, nullptr);
  const LogCapture log;
  // Tells whether the old scene was left: the handle still holds after the failed load, and is
  // empty once the fallback has the focus.
  const auto soldier = inventory::SharedViewModel::Instance();

  LoadSceneByType::LoadLevelAsync("warehouse");
  player->WaitUntil([&] { return log.Contains("Dont load scene by name in asset bundle"); }, "the error");
  EXPECT_TRUE(soldier);

  loading.Result()->sceneByLocation = locations;
  LoadSceneByType::LoadLevelAsync("atlantis");
  player->WaitUntil([] { return ui::Scenes().IsSceneInFocus("warehouse"); }, "the first location");
  EXPECT_FALSE(soldier);
}

}  // namespace
}  // namespace tarvil::battle
