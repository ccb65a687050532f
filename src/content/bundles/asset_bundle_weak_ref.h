#pragma once

#include "engine/assets/asset.h"
#include "engine/async/task.h"

namespace tarvil::content {

/// Names a template in a bundle without loading it. A scene file gives just its path: `./skins/svk_Lava`.
struct AssetBundleWeakRefToObject {
  const String& FileName() const { return fileName; }

  /// The template, or a copy of it in the scene; unset when it is missing. The bundle must have a catalogue.
  Task<Handle<SceneObject>> LoadAssetBundleAsync(bool isInstanceObjectInScene) const;
  template <class T>
  Task<Handle<T>> LoadAssetBundleByTypeAsync(bool isInstanceObjectInScene) const;

  String assetBundleName;
  String fileName;
  String fileWithoutExp;
  String pathObject;
  String guid;
};

/// What the file names of templates end with in a bundle.
inline constexpr std::string_view kTemplateExtension = ".template";

/// The component of the object that is being loaded; unset without either.
template <class T>
Task<Handle<T>> ComponentOfLoaded(Task<Handle<SceneObject>> loading) {
  const Handle<SceneObject> object = co_await loading;
  co_return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
Task<Handle<T>> AssetBundleWeakRefToObject::LoadAssetBundleByTypeAsync(bool isInstanceObjectInScene) const {
  return ComponentOfLoaded<T>(LoadAssetBundleAsync(isInstanceObjectInScene));
}

/// An authoring tool's note of an object. The running game only carries it.
struct ObjectRefByGuid {
  const String& Guid() const { return guid; }
  const String& ScenePath() const { return scenePath; }
  const String& GetName() const { return name; }

  String guid;
  String name;
  String scenePath;
};

/// Marks its folder for authoring tools. The running game knows no such paths.
class DirectoryRefInEditor : public Asset {};

}  // namespace tarvil::content
