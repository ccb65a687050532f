#pragma once

#include "content/download/bundle_list.h"
#include "engine/assets/asset_library.h"
#include "engine/async/task.h"

namespace tarvil::content {

/// The one place where bundle files are opened and objects are read from them, one at a time and a frame apart.
/// Bundle names ignore case. What is missing gives an unset result and a log line, never a failure.
class AssetBundlesManager {
 public:
  /// Reads the shipped list, as the first use of anything else here would.
  static void Init();

  static List<Handle<Bundle>> GetLoadedBundles();
  static Handle<Bundle> GetAssetBundle(const String& name);
  /// Destroys the templates that were loaded from them too.
  static bool UnloadBundles(const List<String>& names);

  /// Gives those of the names that are open afterwards.
  static Task<List<String>> LoadBundle(List<String> names, bool forceReplace = false);
  /// The downloaded copy if there is one, whether it opens or not; else the shipped one.
  static Task<Handle<Bundle>> LoadAssetBundleFromName(String name);
  static Task<Handle<Bundle>> TryOpenAssetBundles(Path file);

  /// Opens the bundle if need be. Only the file name of `objectName` counts.
  template <class T>
  static Task<Ref<T>> LoadAssetFromAssetBundle(String bundleName, String objectName) {
    const AssetReader read = [](Bundle& bundle, std::string_view name) -> Ref<Asset> { return bundle.Load<T>(name); };
    co_return (co_await LoadAsset(bundleName, objectName, read)).template As<T>();
  }
  /// The same for a template, which is not placed in the scene.
  static Task<Handle<SceneObject>> LoadObjectFromAssetBundle(String bundleName, String objectName);

  /// Downloaded, or shipped with the game.
  static bool IsInAssetBundle(const String& name);
  static bool IsSceneInBuild(const String& sceneName);
  static bool IsSceneInAssetBundle(const String& sceneName) { return IsInAssetBundle(sceneName); }
  static bool IsSceneCanLoad(const String& sceneName);

  /// The list of shipped bundles. Fails when it is missing or unreadable.
  static Task<Ref<FilesAssetBundleInfo>> GetInfoAssetBundleFromStreamingAssets();
  static void UpdateInfoAssetBundleFromStreamingAssets();

 private:
  using AssetReader = Ref<Asset> (*)(Bundle& bundle, std::string_view name);

  static Task<Ref<Asset>> LoadAsset(String bundleName, String objectName, AssetReader read);
};

/// Opens what every location scene needs.
class AssetBundlesScenes {
 public:
  static Task<> LoadSceneBundle(String sceneBundleName);
};

}  // namespace tarvil::content
