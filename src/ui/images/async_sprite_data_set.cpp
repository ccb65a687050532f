#include "ui/images/async_sprite_data_set.h"

#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(AsyncSpriteDataSet, Asset) { TARVIL_METHODS(LoadSpriteByNameAsync); }
TARVIL_REFLECT(AsyncSpriteDataSetArray, AsyncSpriteDataSet) { TARVIL_FIELDS(sprites); }
TARVIL_REFLECT(AsyncSpriteDataSetProxy, AsyncSpriteDataSet) { TARVIL_FIELDS(proxy); }

Task<Ref<Sprite>> AsyncSpriteDataSetArray::LoadSpriteByNameAsync(String spriteName) {
  co_return sprites.Find([&](const Ref<Sprite>& sprite) { return sprite->name == spriteName; });
}

Task<Ref<Sprite>> AsyncSpriteDataSetProxy::LoadSpriteByNameAsync(String spriteName) {
  if (!proxy) co_return nullptr;
  co_return co_await proxy->LoadSpriteByNameAsync(std::move(spriteName));
}

}  // namespace tarvil::ui
