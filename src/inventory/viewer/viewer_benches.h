#pragma once

#include "content/models/asset_bundle_cam_with_arms.h"
#include "engine/animation/animation.h"

// For developers' scenes that look through the models of the bundles. No screen of the game uses them.

namespace tarvil::inventory {

/// Walks through a list of model names and a range of camouflage indices.
class TestModelSwitch : public Component {
 public:
  void LoadModel(const String& name, int32_t index) const { OnSwitchModel(name, index); }
  void OnLoadNextModel();
  void OnLoadPreviousModel();
  void OnNextSkin();
  void OnPreviousSkin();
  void SwitchSkin(int32_t index) const { LoadModel(currentModel, index); }

  /// One name a line.
  String modelsNames;
  List<String> parseModelsNames;
  String currentModel;
  Vector2 minMaxSkinIndex{0};
  int32_t currentSkin = 0;
  Callback<String, int32_t> OnSwitchModel;

 private:
  void OnCreate() override;
};

/// Loads something whenever its `TestModelSwitch` moves on.
class TestModelLoader : public Component {
 public:
  Handle<TestModelSwitch> testModelSwitch;

 protected:
  /// Opens the bundles of the models.
  virtual Task<> Load(String modelName);

 private:
  void OnStart() override;
};

class SwitchGun : public TestModelLoader {};
class SwitchMan : public TestModelLoader {};

/// Puts each rifle into the first-person arms.
class SwitchGunArm : public TestModelLoader {
 public:
  Handle<content::AssetBundleCamWithArms> arms;

 private:
  Task<> Load(String modelName) override;
};

class LoadArmsTest : public Component {
 public:
  Task<> OnLoadArm();

  Handle<content::AssetBundleCamWithArms> arm;
};

/// Gives an animation one more clip, shortly after the start.
class TestAnimationModel : public Component {
 public:
  void PlayDelay();

  Handle<Animation> animationTest;
  Ref<AnimationClip> animationClip;

 private:
  void OnStart() override { PlayLater(); }
  Routine PlayLater();
};

}  // namespace tarvil::inventory
