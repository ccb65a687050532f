/*
 * Finds bundle files on disk, opens them and reads objects out of them. A read starts in
 * LoadAsset, which calls LoadBundle if the bundle is not open yet; from there it passes through
 * LoadAssetBundleFromName and OpenFirstCopy to TryOpenAssetBundles, which opens the file. The
 * gates and the list of shipped files are shared through ManagerState. Open bundles are not
 * recorded here, so lookups ask Bundle::All() afresh.
 */
#include "content/bundles/asset_bundles_manager.h"

#include "content/bundles/bundle_names.h"
#include "content/bundles/busy_gate.h"
#include "engine/assets/scene_loader.h"
#include "engine/base/core/log.h"
#include "engine/base/text/text.h"
#include "engine/platform/folders.h"

namespace tarvil::content {
namespace {

// UpdateShippedList runs this inside Guarded, while GetInfoAssetBundleFromStreamingAssets lets a
// failure reach its caller.
Ref<FilesAssetBundleInfo> ReadShippedList() {
  const Path file =
      AssetBundlesStrings::PathToFolderSteamAssetsBundles() / AssetBundlesStrings::kFileNameInfoAssetBundle;
  const auto text = ReadFile(file);
  if (!text) throw FormatError("Cannot read " + file.string());
  return ToObject<FilesAssetBundleInfo>(*text);
}

/// The gates nest in the order in which they are declared.
struct ManagerState : WorldSystem {
  ManagerState() { UpdateShippedList(); }
  static ManagerState& Get() { return World::System<ManagerState>(); }

  void UpdateShippedList() {
    // A failed read leaves the list unset, so the next call tries again; once set, the list is
    // kept.
    if (!shippedList) Guarded([this] { shippedList = ReadShippedList(); });
  }

  // LoadAsset holds this gate while LoadBundle takes the next, and LoadBundle holds that one while
  // TryOpenAssetBundles takes the last. Code that held openingFile and called LoadBundle could
  // wait for a batch that is itself waiting for openingFile, and neither would end.
  BusyGate readingObject;
  BusyGate loadingBatch;
  BusyGate openingFile;
  Ref<FilesAssetBundleInfo> shippedList;
};

bool IsDownloaded(const std::string& fileName) {
  std::error_code ignored;
  // The name is checked before it is joined to the folder, so a name with a path in it never
  // reaches the disk. With the error code, a failed query counts as not downloaded instead of
  // throwing.
  return IsPlainFileName(fileName) && std::filesystem::is_regular_file(Folders::Persistent() / fileName, ignored);
}

Task<Handle<Bundle>> OpenFirstCopy(std::string fileName) {
  if (IsDownloaded(fileName))
    co_return co_await AssetBundlesManager::TryOpenAssetBundles(Folders::Persistent() / fileName);
  const Path shipped = AssetBundlesStrings::PathToFolderSteamAssetsBundles() / fileName;
  if (const Handle<Bundle> bundle = co_await AssetBundlesManager::TryOpenAssetBundles(shipped)) co_return bundle;
  co_return co_await AssetBundlesManager::TryOpenAssetBundles(Folders::Packaged() / fileName);
}

}  // namespace

void AssetBundlesManager::Init() { ManagerState::Get(); }

List<Handle<Bundle>> AssetBundlesManager::GetLoadedBundles() { return Bundle::All(); }

Handle<Bundle> AssetBundlesManager::GetAssetBundle(const String& name) {
  return Bundle::All().Find([&](const Handle<Bundle>& bundle) { return EqualsIgnoreCase(bundle->name, name); });
}

bool AssetBundlesManager::UnloadBundles(const List<String>& names) {
  for (const String& name : names) {
    // A name that is not open is skipped. No gate is taken, so LoadBundle can call this while it
    // holds loadingBatch.
    if (const Handle<Bundle> bundle = GetAssetBundle(name)) bundle->Unload();
  }
  return true;
}

Task<List<String>> AssetBundlesManager::LoadBundle(List<String> names, bool forceReplace) {
  BusyGate& gate = ManagerState::Get().loadingBatch;
  co_await gate.UntilFree();
  const auto turn = gate.Take();

  auto open = List<String>::Empty();
  try {
    for (const String& name : names.Copy()) {
      // Unloading first makes the lookup below miss, so the file is opened again. Without
      // forceReplace, an open bundle counts at once and its file is not touched.
      if (forceReplace) UnloadBundles({name});
      if (GetAssetBundle(name) || co_await LoadAssetBundleFromName(name)) open.Add(name);
    }
  } catch (...) {
    // A failure ends the batch: later names are not tried, but those already in the list are still
    // returned.
    LogCurrentException();
  }
  co_return open;
}

Task<Handle<Bundle>> AssetBundlesManager::LoadAssetBundleFromName(String name) {
  // Files are looked up in lower case, so "HumanModels" becomes "humanmodels", which matters where
  // file names are case-sensitive.
  const std::string fileName = ToLower(name);
  Handle<Bundle> bundle;
  // The name may come from a downloaded catalogue.
  if (IsPlainFileName(fileName)) bundle = co_await OpenFirstCopy(fileName);
  if (!bundle) Log::Warning("Dont load asset bundle - {}", fileName);
  co_return bundle;
}

Task<Handle<Bundle>> AssetBundlesManager::TryOpenAssetBundles(Path file) {
  BusyGate& gate = ManagerState::Get().openingFile;
  co_await gate.UntilFree();
  const auto turn = gate.Take();
  // The frame passes with the gate held, which is what keeps two openings from sharing a frame.
  co_await NextFrame();
  co_return Bundle::Open(file);
}

Task<Ref<Asset>> AssetBundlesManager::LoadAsset(String bundleName, String objectName, AssetReader read) {
  BusyGate& gate = ManagerState::Get().readingObject;
  co_await gate.UntilFree();
  const auto turn = gate.Take();

  if (!GetAssetBundle(bundleName)) co_await LoadBundle({bundleName});
  co_await NextFrame();
  // The bundle is looked up again after the waits, since LoadBundle may have failed or another
  // task may have unloaded it meanwhile.
  const Handle<Bundle> bundle = GetAssetBundle(bundleName);
  co_return bundle ? read(*bundle, EntryFileName(objectName)) : nullptr;
}

Task<Handle<SceneObject>> AssetBundlesManager::LoadObjectFromAssetBundle(String bundleName, String objectName) {
  const Ref<Template> loaded = co_await LoadAssetFromAssetBundle<Template>(bundleName, objectName);
  co_return loaded ? loaded->Root() : nullptr;
}

bool AssetBundlesManager::IsInAssetBundle(const String& name) {
  const std::string fileName = ToLower(name);
  const Ref<FilesAssetBundleInfo> shipped = ManagerState::Get().shippedList;
  // A shipped bundle is judged by the list, not by its file; without a list, only downloaded files
  // count.
  return IsDownloaded(fileName) || (shipped && shipped->ExistsAssetFile(fileName));
}

bool AssetBundlesManager::IsSceneInBuild(const String& sceneName) {
  return SceneLoader::BuildList().Any([&](const String& path) { return EqualsIgnoreCase(EntryStem(path), sceneName); });
}

bool AssetBundlesManager::IsSceneCanLoad(const String& sceneName) {
  return IsSceneInBuild(sceneName) || IsSceneInAssetBundle(sceneName);
}

Task<Ref<FilesAssetBundleInfo>> AssetBundlesManager::GetInfoAssetBundleFromStreamingAssets() {
  const Ref<FilesAssetBundleInfo> stored = ManagerState::Get().shippedList;
  // A list read here is returned but not stored.
  co_return stored ? stored : ReadShippedList();
}

void AssetBundlesManager::UpdateInfoAssetBundleFromStreamingAssets() { ManagerState::Get().UpdateShippedList(); }

// `LoadBundle` takes turns and logs its failures, so there is nothing to add to it.
Task<> AssetBundlesScenes::LoadSceneBundle(String /*sceneBundleName*/) {
  co_await AssetBundlesManager::LoadBundle({bundle_names::kCommon});
}

}  // namespace tarvil::content
