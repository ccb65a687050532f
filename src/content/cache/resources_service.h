#pragma once

#include <map>

#include "core/images/images_collection.h"
#include "engine/async/task.h"
#include "engine/scene/world.h"

namespace tarvil::content {

class AssetBundleCamWithArms;
class AssetBundleGunModel;

/// The small pictures of players and clans. Each key is loaded once and its outcome kept, so rows may ask freely.
class ResourcesService : public WorldSystem {
 public:
  using SpriteTask = Task<Ref<Sprite>>;
  using ImagesTask = Task<Handle<ImagesCollection>>;

  static ResourcesService& Get() { return World::System<ResourcesService>(); }

  /// The avatars are several collections in one, which knows only exact names: any other gives no avatar, and the
  /// caller keeps its own picture.
  SpriteTask GetAvatarSpriteAsync(const String& name);
  SpriteTask GetClanEmblemSpriteAsync(const String& name);
  SpriteTask GetFlagSpriteAsync(const String& name);
  /// Absent outside the ranks.
  SpriteTask GetRankSpriteByIndexAsync(int32_t index);

  ImagesTask GetAvatarImagesAsync();
  ImagesTask GetClanEmblemImagesAsync();
  ImagesTask GetFlagImagesAsync();
  /// Clans fly the same flags as players.
  ImagesTask GetClanFlagsImagesAsync() { return GetFlagImagesAsync(); }
  ImagesTask GetRankImagesAsync();

  /// Replaces the rifle in the one pair of arms that this service keeps.
  Task<Handle<AssetBundleGunModel>> GetRiffleWithSkin(String name, String skin);

 private:
  ImagesTask GetImagesAsync(const String& collectionName);

  std::map<String, SpriteTask> avatarCache;
  std::map<String, SpriteTask> clanEmblemCache;
  std::map<String, SpriteTask> flagCache;
  std::map<int32_t, SpriteTask> rankCache;
  std::map<String, ImagesTask> imageCollectionCache;
  Task<Handle<AssetBundleCamWithArms>> camWithArms;
};

}  // namespace tarvil::content
