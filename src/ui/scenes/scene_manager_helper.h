#pragma once

#include "ui/scenes/actions/async_actions.h"

namespace tarvil::ui {

struct SceneManagerHelper {
  /// The steps of a focus change: unload, load and wait for each scene, hide those only preloaded, focus the target.
  /// What is loaded is judged now, and bundles begin to open now.
  static Ref<IAsyncAction> LoadScenesAction(const List<String>& loadSceneList, const List<String>& unloadSceneList,
                                            const String& activateSceneName, Callback<> onEnd = {});
  /// The list with the target last.
  static List<String> PrepareSceneList(const List<String>& sceneList, const String& activateSceneName);
};

}  // namespace tarvil::ui
