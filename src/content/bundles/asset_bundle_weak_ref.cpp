/*
 * Turns a template's path from JSON into a reference, and loads what the reference names when
 * asked. Reading only splits and checks the text, and opens no bundle. Loading first has the
 * bundle preloaded, then fetches the template by its file name.
 */
#include "content/bundles/asset_bundle_weak_ref.h"

#include "content/bundles/asset_bundles_manager.h"
#include "content/bundles/load_model_from_asset_bundles.h"
#include "engine/base/core/log.h"
#include "engine/base/text/text.h"
#include "engine/reflect/json_mapping.h"
#include "engine/reflect/reflect.h"

namespace tarvil::content {
namespace {

bool ReadFromPath(AssetBundleWeakRefToObject& reference, const Json& json, JsonReader&) {
  if (!json.IsText()) return false;
  // "bundles/skins/svk_Lava" gives the bundle "skins", the name "svk_Lava" and the entry
  // "bundles/skins/svk_Lava.template". Deeper folders are allowed; they stay in the entry.
  const std::vector<std::string> folders = Split(json.AsText(), '/');
  if (folders.size() < 3 || folders[0] != "bundles") throw DocumentError(json, "expected a path inside a bundle");

  const std::string entry = json.AsText() + std::string(kTemplateExtension);
  const Handle<Bundle> bundle = AssetBundlesManager::GetAssetBundle(folders[1]);
  // Only a bundle that is already there can be checked. Otherwise the path is accepted, and a
  // missing template shows up at loading.
  if (bundle && std::ranges::count(bundle->GetArchive().Entries(), entry) == 0) {
    throw DocumentError(json, "there is no template " + json.AsText());
  }
  reference = {.assetBundleName = folders[1],
               .fileName = EntryFileName(entry),
               .fileWithoutExp = folders.back(),
               .pathObject = entry};
  return true;
}

// The reference is taken by value, so the coroutine keeps its own copy while suspended, and the
// object that asked may be gone by then. The bundle name below refers into that copy.
Task<Handle<SceneObject>> Load(AssetBundleWeakRefToObject reference, bool isInstanceObjectInScene) {
  const String& bundle = reference.assetBundleName;
  if (bundle.empty()) {
    Log::Error("Asset bundlename null - {} - {} - {}", bundle, reference.fileName, reference.pathObject);
    co_return nullptr;
  }
  co_await LoadModelFromAssetBundles::PreloadAssetBundleAsync({bundle});
  co_return co_await LoadModelFromAssetBundles::LoadAssetBundleFromNameAsync(bundle, reference.fileName,
                                                                             isInstanceObjectInScene);
}

}  // namespace

TARVIL_REFLECT(AssetBundleWeakRefToObject) {
  TARVIL_FIELDS(assetBundleName, fileName, fileWithoutExp, pathObject, guid);
  type.ReadWith<ReadFromPath>();
}
TARVIL_REFLECT(ObjectRefByGuid) { TARVIL_FIELDS(guid, name, scenePath); }
TARVIL_REFLECT(DirectoryRefInEditor, Asset) {}

Task<Handle<SceneObject>> AssetBundleWeakRefToObject::LoadAssetBundleAsync(bool isInstanceObjectInScene) const {
  return Load(*this, isInstanceObjectInScene);
}

}  // namespace tarvil::content
