/*
 * Finds the scene on the server that belongs to a location's name, and has the scene system load
 * it. The selected location enters through LoadLevelStaticAsync and goes on to LoadLevelAsync,
 * which waits for the scenes table, starts the preloading, drops the shared view model and then
 * loads. LoadLevel does without the table and moves the focus to a scene by its name.
 */
#include "battle/tools/load_scene_by_type.h"

#include "content/bundles/load_asset_bundle_utils.h"
#include "content/bundles/scene_by_server_location.h"
#include "core/game_state/game_info.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"
#include "inventory/viewer/shared_view_model.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::battle {

TARVIL_REFLECT(LoadSceneByType, Component) {
  TARVIL_METHODS(LoadLevel, LoadLevelAsync);
  type.Method<&Self::LoadLevelStaticAsync>("LoadLevelAsync");
}

void LoadSceneByType::LoadLevel(const String& sceneName) {
  ui::Scenes().SetSceneFocus(sceneName, {.addCurrentSceneToStack = true});
}

Task<> LoadSceneByType::LoadLevelStaticAsync() {
  return LoadLevelAsync(GameInfo::Get().SelectLocationInfo.NameLocation);
}

Task<> LoadSceneByType::LoadLevelAsync(String nameLocation) {
  const auto table = co_await content::LoadAssetBundleUtils::LoadScenesInfoAsync();
  LoadAssets();
  if (!table || table->sceneByLocation.empty()) co_return Log::Error("Dont load scene by name in asset bundle");

  Log::Info("{}", nameLocation);
  const auto named = table->Find(nameLocation);
  Clear();
  // First() is reached only with a filled table, since an empty one has returned above.
  ui::Scenes().LoadGameScene((named ? named : table->sceneByLocation.First())->locationInServer);
}

Task<> LoadSceneByType::LoadAssets() { return ui::PreloadSceneDispatcher::LoadAssets(); }

void LoadSceneByType::Clear() { inventory::SharedViewModel::Instance()->DestroyThis(); }

}  // namespace tarvil::battle
