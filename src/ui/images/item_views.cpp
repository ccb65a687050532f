#include "ui/images/item_views.h"

#include "content/bundles/load_asset_bundle_utils.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"

namespace tarvil::ui {

using content::LoadAssetBundleUtils;

TARVIL_REFLECT(AbstractAsyncImageView, Component) { TARVIL_METHODS(LoadImage); }
TARVIL_REFLECT(RifleView, AbstractAsyncImageView) { TARVIL_PROPERTIES(RifleName); }
TARVIL_REFLECT(RifleAddonView, AbstractAsyncImageView) { TARVIL_PROPERTIES(RifleAddonName); }
TARVIL_REFLECT(ArmorView, AbstractAsyncImageView) { TARVIL_PROPERTIES(ArmorName); }
TARVIL_REFLECT(ArmorAddonView, AbstractAsyncImageView) { TARVIL_PROPERTIES(ArmorAddonName); }

Task<> AbstractAsyncImageView::LoadImageAsync(String name, CancellationToken token) {
  const Ref<Sprite> sprite = co_await LoadSpriteAsync(std::move(name));
  if (sprite && !token.IsCancelled()) GetComponent<Image>()->SetSprite(sprite);
}

Task<Ref<Sprite>> AbstractAsyncImageView::LoadSpriteAsync(String name) {
  const Handle<ImagesCollection> collection = co_await LoadImagesCollectionAsync();
  co_return collection ? collection->GetImage(name) : nullptr;
}

RifleView::Collection RifleView::LoadImagesCollectionAsync() {
  return LoadAssetBundleUtils::LoadGunsImageCollectionAsync();
}

RifleAddonView::Collection RifleAddonView::LoadImagesCollectionAsync() {
  return LoadAssetBundleUtils::LoadGunsAddonsImageCollectionAsync();
}

ArmorView::Collection ArmorView::LoadImagesCollectionAsync() {
  return LoadAssetBundleUtils::LoadArmorImageCollectionAsync();
}

ArmorAddonView::Collection ArmorAddonView::LoadImagesCollectionAsync() {
  return LoadAssetBundleUtils::LoadArmorAddonsImageCollectionAsync();
}

}  // namespace tarvil::ui
