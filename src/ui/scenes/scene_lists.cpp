#include "ui/scenes/scene_lists.h"

#include "engine/reflect/json_mapping.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {
namespace {

/// Just the name will do. Either way it must be a scene's.
bool ReadSceneItem(SceneItem& item, const Json& json, JsonReader& reader) {
  item.sceneName = reader.Read<SceneReference>(json.IsText() ? json : json["sceneName"]).SceneName();
  return json.IsText();
}

}  // namespace

TARVIL_REFLECT(SceneItem) {
  TARVIL_FIELDS(sceneName, isNeverUpload);
  type.ReadWith<ReadSceneItem>();
}

TARVIL_REFLECT(ListScenes, Asset) { TARVIL_FIELDS(sceneItems); }
TARVIL_REFLECT(RefListScenes, Asset) { TARVIL_FIELDS(isDebug, listScenesRelease, listScenesDebug); }

}  // namespace tarvil::ui
