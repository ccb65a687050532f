#pragma once

#include "engine/assets/asset.h"
#include "engine/async/task.h"
#include "engine/base/core/event.h"
#include "engine/ui/text/text.h"

namespace tarvil::shop_tools {

class TestSceneLoadItem;

/// Switches between scenes kept loaded and hidden, or loads one with its timings. There is one in the process: it
/// outlives the scenes it switches, and a later one destroys itself.
class TestSceneLoad : public Component {
 public:
  void PreloadAllScenes() { PreloadAll(); }
  /// Shows the item's scene and hides the one that was active, loading it first when need be.
  Task<> LoadScene2(Handle<TestSceneLoadItem> item);
  /// Loads the item's scene, makes it active and unloads the one that was, logging how long each step took.
  Task<> LoadScene(Handle<TestSceneLoadItem> item);

  List<SceneReference> preloadScenes;
  Handle<Text> logText;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override { subscriptions.Clear(); }
  Task<> PreloadAll();
  void WriteLog(const std::string& line) const;

  static Handle<TestSceneLoad> bench;
  Subscriptions subscriptions;
};

/// One button of the scene-switch bench.
class TestSceneLoadItem : public Component {
 public:
  /// The file name without extension.
  String SceneName() const { return scene.SceneName(); }
  void SetLoadTime(int64_t milliseconds);
  void OnPressed();
  void OnPressedTimed();

  SceneReference scene;
  Handle<Text> label;
  int64_t lastLoadTime = 0;

 private:
  void OnStart() override { SetLoadTime(lastLoadTime); }
  Handle<TestSceneLoad> Bench() const;
};

}  // namespace tarvil::shop_tools
