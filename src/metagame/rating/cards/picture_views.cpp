/*
 * Loads avatars, emblems and camouflage pictures by name. The signalled views pass a load task to
 * one shared method, which sends out the default and then the loaded sprite; the image views only
 * supply the load that their base class asks for.
 */
#include "metagame/rating/cards/picture_views.h"

#include "content/bundles/item_catalogues.h"
#include "content/cache/resources_service.h"
#include "inventory/viewer/inventory_image_assets.h"

namespace tarvil::metagame {

TARVIL_REFLECT(SignalledSprite, Component) { TARVIL_FIELDS(onSpriteChange, defaultSprite); }
TARVIL_REFLECT(AvatarView, SignalledSprite) { TARVIL_METHODS(SetAvatar); }

TARVIL_REFLECT(AsyncSpriteUI, SignalledSprite) {
  TARVIL_FIELDS(spriteDataSet, defaultId, loadDefaultIdOnStart);
  TARVIL_METHODS(LoadSpriteAsync);
}

TARVIL_REFLECT(GroupEmblemImage, ui::AbstractAsyncImageView) {
  TARVIL_PROPERTIES(Emblem);
  TARVIL_METHODS(SetEmblem);
}

TARVIL_ENUM(CamoView::ItemType, rifle, armor)
TARVIL_REFLECT(CamoView, ui::AbstractAsyncImageView) {
  TARVIL_FIELDS(itemType);
  TARVIL_PROPERTIES(ItemName);
  TARVIL_METHODS(SetItemName);
}

Task<> SignalledSprite::Show(Task<Ref<Sprite>> load) {
  // Restarting makes the previous call's token stale, so of several loads only the latest can
  // still send its sprite.
  const CancellationToken request = latest.Restart();
  onSpriteChange.Invoke(defaultSprite);
  // Comes after the restart, so even a call without a load keeps an earlier picture from arriving
  // over the default.
  if (!load) co_return;
  const Ref<Sprite> sprite = co_await load;
  if (sprite && !request.IsCancelled()) onSpriteChange.Invoke(sprite);
}

void AvatarView::SetAvatar(const String& avatarName) {
  Show(content::ResourcesService::Get().GetAvatarSpriteAsync(avatarName.Or("")));
}

void AsyncSpriteUI::LoadSpriteAsync(const String& id) {
  Show(spriteDataSet ? spriteDataSet->LoadSpriteByNameAsync(id) : Task<Ref<Sprite>>());
}

void AsyncSpriteUI::OnStart() {
  if (loadDefaultIdOnStart) LoadSpriteAsync(defaultId);
}

Task<Ref<Sprite>> GroupEmblemImage::LoadSpriteAsync(String name) {
  return content::ResourcesService::Get().GetAvatarSpriteAsync(name.Or(""));
}

Task<Ref<Sprite>> CamoView::LoadSpriteAsync(String name) {
  using Assets = inventory::InventoryImageAssets;
  // Both loaders are called the same way, so only the choice depends on the type; anything but
  // armor uses the gun pictures.
  const auto load =
      itemType == ItemType::armor ? Assets::GetArmorCamouflageImagesAsync : Assets::GetGunCamouflageImagesAsync;
  const auto pictures = co_await load(name);
  // The name serves twice, first to load the set and then to find the entry in it. A missing set
  // or missing skins give a null sprite.
  co_return pictures && pictures->skins ? pictures->skins->GetImage(name) : nullptr;
}

}  // namespace tarvil::metagame
