#pragma once

#include "engine/assets/asset.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace tarvil::inline core {
class ImagesCollection;
}

namespace tarvil::shop_tools {

/// Opens and closes the model bundles by hand, and can do so without end to show a leak.
class TestAssetBundles : public Component {
 public:
  static constexpr const char* kHumanModels = "HumanModels";
  static constexpr const char* kGun = "gun";

  void LoadMan() {}
  void LoadWoman() {}
  void LoadGun() { WaitFrame(); }
  void UploadAll() const;
  void TestModelAsynx() const { Preload(); }
  void TestModel() const { Preload(); }
  void TestModelLeak() { LoadAndUnloadForever(); }

 private:
  Routine WaitFrame();
  Routine LoadAndUnloadForever();
  static Task<> Preload();
};

/// Loads the four picture collections of armours, rifles and their additions, one after the other.
class TestLoadAssetBundleImages : public Component {
 public:
  Task<> TestLoadImage();

  Handle<ImagesCollection> armors;
  Handle<ImagesCollection> armorAdditions;
  Handle<ImagesCollection> guns;
  Handle<ImagesCollection> gunAdditions;
};

/// Loads the camouflage pictures of clothes when it starts.
class TestLoadImage : public Component {
 public:
  static constexpr const char* kCollection = "CamouflageClothes";

  Handle<ImagesCollection> images;

 private:
  void OnStart() override { Load(); }
  Task<> Load();
};

/// Has the scene dispatcher load a game scene behind its loading screen.
class TestLoadSceneFromAssetBundle : public Component {
 public:
  void LoadScene() const;

  SceneReference scene;
};

/// Asks the dispatcher whether a scene can be loaded, and loads it when it can.
class TestSceneLoadAssetBundle : public Component {
 public:
  void CheckSceneLoad() const;

  SceneReference scene;

 private:
  void OnCreate() override;
};

/// Loads a scene at once in place of every loaded one, past the dispatcher.
class LoadSceneImmediate : public Component {
 public:
  void Load() const;

  SceneReference scene;
};

/// Leaves its own scene for `scene` through the interstitial loading scene, or at once.
class LoadThroughLoadingScene : public Component {
 public:
  void Load() const;

  SceneReference scene;
  bool atOnce = false;
};

class TestUploadAllScenes : public Component {
 public:
  void StartUpload() {}
  void BackToMainMenu() {}
};

}  // namespace tarvil::shop_tools
