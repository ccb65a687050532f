#pragma once

#include "engine/assets/asset.h"
#include "engine/async/task.h"

namespace tarvil::content {

/// A bundle's catalogue, its "Info.asset": how the objects in it are found. It gives templates, never copies.
class InfoAssetBundle : public Asset {
 public:
  virtual Task<Handle<SceneObject>> LoadModelFromAssetBundle(String modelName, String itemName);
  virtual Task<Handle<SceneObject>> LoadModelNameFromAssetBundle(String objectName);

  /// The name of the bundle.
  String typeAsset;
};

class InfoCommonAssets : public InfoAssetBundle {};

class ImagesAssetBundleInfo : public InfoAssetBundle {};

/// A scene's bundle, which has no objects to load.
class InfoSceneAssets : public InfoAssetBundle {
 public:
  Task<Handle<SceneObject>> LoadModelNameFromAssetBundle(String objectName) override;
};

}  // namespace tarvil::content
