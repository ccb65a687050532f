#pragma once

#include "content/download/bundle_list.h"
#include "core/images/images_collection.h"
#include "engine/assets/asset.h"

namespace tarvil::content {

/// The scene and the previews of each of the server's locations.
class SceneByServerLocation : public Component {
 public:
  struct SceneByName {
    String SceneName() const { return sceneReference.SceneName(); }

    // Notes for content tools; the game goes by the bundle lists.
    bool InAssetBundles = true;
    bool IsLoadingAsStartupApplication = false;
    StorageAssetBundle storageAssetBundle = StorageAssetBundle::InApplication;

    bool isShowInModeSelectionScene = true;
    Handle<ImagesCollection> imagesPreviewScenes;
    String locationInServer;
    SceneReference sceneReference;
  };

  /// Absent for an unknown location.
  Ref<SceneByName> Find(const String& location) const {
    return sceneByLocation.Find([&](const Ref<SceneByName>& entry) { return entry->locationInServer == location; });
  }

  List<Ref<SceneByName>> sceneByLocation;
};

}  // namespace tarvil::content
