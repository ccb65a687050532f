/*
 * Caches tasks at two levels: one per sprite key, and one per image collection that the sprites
 * are taken from. Asking for two avatars makes two sprite entries but loads their collection once.
 * The arms model is likewise loaded by a single kept task, and each rifle request then sets a gun
 * on it.
 */
#include "content/cache/resources_service.h"

#include "content/bundles/load_asset_bundle_utils.h"
#include "content/models/asset_bundle_cam_with_arms.h"

namespace tarvil::content {
namespace {

using SpriteTask = ResourcesService::SpriteTask;
using ImagesTask = ResourcesService::ImagesTask;

template <class Key, class T>
Task<T> GetFromCacheOrQuery(const Key& key, std::map<Key, Task<T>>& cache, const auto& load) {
  // The task is stored rather than its result, so callers that arrive during a load share it. A
  // null outcome is kept too: a name that was not found is not looked up again. The loader runs
  // only for a key without a task.
  Task<T>& task = cache[key];
  if (!task) task = load();
  return task;
}

// The parameters are taken by value because the coroutine may outlive the caller's arguments while
// it waits for the collection.
SpriteTask SpriteByName(ImagesTask loading, String name) {
  const Handle<ImagesCollection> images = co_await loading;
  co_return images ? images->GetImage(name) : nullptr;
}

SpriteTask SpriteByIndex(ImagesTask loading, int32_t index) {
  const Handle<ImagesCollection> images = co_await loading;
  co_return images ? images->GetImageIndex(index) : nullptr;
}

Task<Handle<AssetBundleCamWithArms>> LoadLastingArms() {
  const Handle<AssetBundleCamWithArms> arms = co_await LoadAssetBundleUtils::LoadCamWithArms();
  // Later calls reuse this same object, so it is made persistent before anyone receives it.
  if (arms) arms->sceneObject->MakePersistent();
  co_return arms;
}

}  // namespace

SpriteTask ResourcesService::GetAvatarSpriteAsync(const String& name) {
  return GetFromCacheOrQuery(name, avatarCache, [&] { return SpriteByName(GetAvatarImagesAsync(), name); });
}

SpriteTask ResourcesService::GetClanEmblemSpriteAsync(const String& name) {
  return GetFromCacheOrQuery(name, clanEmblemCache, [&] { return SpriteByName(GetClanEmblemImagesAsync(), name); });
}

SpriteTask ResourcesService::GetFlagSpriteAsync(const String& name) {
  return GetFromCacheOrQuery(name, flagCache, [&] { return SpriteByName(GetFlagImagesAsync(), name); });
}

SpriteTask ResourcesService::GetRankSpriteByIndexAsync(int32_t index) {
  return GetFromCacheOrQuery(index, rankCache, [&] { return SpriteByIndex(GetRankImagesAsync(), index); });
}

ImagesTask ResourcesService::GetAvatarImagesAsync() { return GetImagesAsync(LoadAssetBundleUtils::kAvatarsImages); }

ImagesTask ResourcesService::GetClanEmblemImagesAsync() {
  return GetImagesAsync(LoadAssetBundleUtils::kClanEmblemImages);
}

ImagesTask ResourcesService::GetFlagImagesAsync() { return GetImagesAsync(LoadAssetBundleUtils::kFlagsImages); }

ImagesTask ResourcesService::GetRankImagesAsync() { return GetImagesAsync(LoadAssetBundleUtils::kRankImages); }

ImagesTask ResourcesService::GetImagesAsync(const String& collectionName) {
  return GetFromCacheOrQuery(collectionName, imageCollectionCache, [&] {
    return LoadAssetBundleUtils::LoadImageCollectionByNameBundleAsync(collectionName);
  });
}

Task<Handle<AssetBundleGunModel>> ResourcesService::GetRiffleWithSkin(String name, String skin) {
  // Assigned before the wait, so overlapping calls share one load and do not create a second pair
  // of arms. If that load gives nothing, later calls get null as well.
  if (!camWithArms) camWithArms = LoadLastingArms();
  const Handle<AssetBundleCamWithArms> arms = co_await camWithArms;
  if (!arms) co_return nullptr;
  co_return co_await arms->SetGun(name, skin);
}

}  // namespace tarvil::content
