#pragma once

#include "engine/assets/asset.h"

namespace tarvil::ui {

struct SceneItem {
  String sceneName;
  /// Stays loaded when the others are unloaded to make room.
  bool isNeverUpload = false;
};

/// The screens that the dispatcher manages, in the order in which it preloads them.
class ListScenes : public Asset {
 public:
  List<SceneItem> sceneItems;
};

class RefListScenes : public Asset {
 public:
  const Ref<ListScenes>& GetListScenes() const { return isDebug ? listScenesDebug : listScenesRelease; }

  bool isDebug = false;
  Ref<ListScenes> listScenesRelease;
  Ref<ListScenes> listScenesDebug;
};

}  // namespace tarvil::ui
