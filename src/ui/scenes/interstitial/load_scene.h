#pragma once

#include "core/motion/change_value_to_time.h"
#include "core/motion/progress_line.h"
#include "engine/assets/scene_loader.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text.h"

namespace tarvil::ui {

/// The curtain of `LoadScene`.
class Background : public Component {
 public:
  Handle<ChangeValueToTime> animationBackground;
  float duration = 0.5f;

  Routine Show(Callback<> onEnd = {});
  Routine Hide(Callback<> onEnd = {});

 private:
  Routine Play(bool isHiding, Callback<> onEnd);
};

/// Drives a scene named "LoadingScene" that stands between two others: it leaves `activeScene`, loads `nameLoadScene`
/// behind a percent bar, and unloads itself. Set the request before that scene starts.
class LoadScene : public Component {
 public:
  static constexpr std::string_view kSceneName = "LoadingScene";

  static inline String nameLoadScene;
  static inline Handle<Scene> activeScene;
  /// Cleared when the change is over.
  static inline bool inWork = false;
  /// Changes the scenes with no curtain and no bar.
  static inline bool dontUseLoadScene = false;
  /// Raised with the scene that was left.
  static inline Event<Handle<Scene>> OnSceneLoaded;

  Handle<Camera> loadCamera;
  Handle<Background> background;
  Handle<SceneObject> backgroundImage;
  Handle<ProgressLine> progressLine;
  Handle<Text> labelPercentsProgress;
  /// The load whose progress is shown.
  Ref<SceneOperation> asyncOperationLoad;

  /// Adds a scene, but holds it back until `asyncOperationLoad` is allowed to activate it.
  void LoadSceneAsync(const String& sceneName, Callback<> onEndLoadScene);
  void SetPercentsProgress(float progress);

 private:
  void OnStart() override;
  void OnUpdate() override;

  Routine ChangeAtOnce();
  Routine ChangeBehindCurtain();
  Routine LoadNext(bool isOldSceneKept);
  Routine UnloadOldScene();
  Routine WaitFor(Ref<SceneOperation> operation, String sceneName, Callback<> onEnd = {});
  static void Finish();
};

}  // namespace tarvil::ui
