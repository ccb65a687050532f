/*
 * Registers the location entries with reflection; a scene's name is computed from its scene
 * reference, so it is exposed as a property and not stored as a field.
 */
#include "content/bundles/scene_by_server_location.h"

#include "engine/reflect/reflect.h"

namespace tarvil::content {

TARVIL_REFLECT(SceneByServerLocation::SceneByName) {
  TARVIL_FIELDS(InAssetBundles, IsLoadingAsStartupApplication, storageAssetBundle, isShowInModeSelectionScene,
                imagesPreviewScenes, locationInServer, sceneReference);
  type.Property<&Self::SceneName>("sceneName");
}
TARVIL_REFLECT(SceneByServerLocation, Component) { TARVIL_FIELDS(sceneByLocation); }

}  // namespace tarvil::content
