#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/assets/asset.h"
#include "engine/reflect/type_of.h"
#include "engine/scene/world.h"

namespace tarvil::inline engine {

/// An open archive, with what has been loaded from it. Each asset is loaded once and kept until `Unload`.
class Bundle : public Tracked {
 public:
  Bundle(String name, std::shared_ptr<Archive> archive);

  /// Unset, with the reason logged, when the file is not a sound bundle. The bundle is named after the file.
  static Handle<Bundle> Open(const Path& file);
  /// Those that are open, without the game's own resources.
  static List<Handle<Bundle>> All();
  /// Templates from it are destroyed; other assets last as long as something holds them.
  void Unload();

  /// By file name, with or without extension, or by whole path. Absent when there is no such asset of that class,
  /// and also, with the reason logged, when it cannot be read.
  template <class T>
  Ref<T> Load(std::string_view objectName) {
    return TryLoad(objectName, TypeOf<T>()).template As<T>();
  }
  Handle<SceneObject> LoadTemplate(std::string_view objectName);
  /// Every asset of that class in a folder of the bundle, in the order of their names.
  template <class T>
  List<Ref<T>> LoadFolder(std::string_view folder) {
    return LoadFolder(folder, TypeOf<T>()).Select([](const Ref<Asset>& asset) { return asset.As<T>(); });
  }

  List<String> ScenePaths() const;
  const Archive& GetArchive() const { return *archive; }
  std::shared_ptr<const Archive> ShareArchive() const { return archive; }

  const String name;

 private:
  friend class AssetLibrary;

  Ref<Asset> TryLoad(std::string_view objectName, const Type& wanted);
  List<Ref<Asset>> LoadFolder(std::string_view folder, const Type& wanted);
  Ref<Asset> Load(std::string_view pathAndPart, const Type& wanted);
  Ref<Asset> Load(const std::string& entry, std::string_view part, const AssetLoader& loader);

  std::shared_ptr<Archive> archive;
  /// Each entry under its path and under its file name, both with and without extension.
  std::multimap<std::string_view, const std::string*> entriesByName;
  std::map<std::pair<std::string, const AssetLoader*>, Ref<Asset>> loaded;
};

/// Finds assets by path in the game's packed resources and in the open bundles.
class AssetLibrary : public WorldSystem {
 public:
  static constexpr std::string_view kResourcesFile = "resources.pack";

  /// Opens the packaged resources, if there are any.
  AssetLibrary();
  /// Starts opening the packaged resources on a worker, before there is a world, for the library made later.
  static void BeginOpening();
  static AssetLibrary& Get() { return World::System<AssetLibrary>(); }

  /// Puts another archive in the place of the packaged resources.
  void SetResources(std::shared_ptr<Archive> archive);
  Handle<Bundle> Resources() const { return resources.get(); }
  Handle<Bundle> AddBundle(String name, std::shared_ptr<Archive> archive);

  /// Absent when there is no such asset; throws when there is one that cannot be read.
  Ref<Asset> Load(std::string_view path, const Type& wanted);
  /// The same, but a failure is logged.
  Ref<Asset> TryLoad(std::string_view path, const Type& wanted);
  /// The paths of the assets that lie directly in a folder, in order.
  List<String> PathsIn(std::string_view folder) const;

  /// Set by the packer, to hear of the names that documents use.
  std::function<void(const Json& at, std::string_view term)> checkTerm;
  std::function<void(const Json& at, std::string_view sceneName)> checkSceneName;

 private:
  friend class Bundle;

  List<Handle<Bundle>> SearchOrder() const;

  /// Each world's library takes it, if it was begun; the next one opens its own.
  static inline std::future<std::shared_ptr<Archive>> early;

  std::unique_ptr<Bundle> resources;
  std::vector<std::unique_ptr<Bundle>> bundles;
};

/// An asset by its path under assets/, without extension. Absent when there is none, or it cannot be read.
template <class T>
Ref<T> LoadAsset(std::string_view path) {
  return AssetLibrary::Get().TryLoad(path, TypeOf<T>()).template As<T>();
}

Handle<SceneObject> LoadTemplate(std::string_view path);

}  // namespace tarvil::inline engine
