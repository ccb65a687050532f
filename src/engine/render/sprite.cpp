#include "engine/render/sprite.h"

#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(SliceBorder) { TARVIL_FIELDS(left, bottom, right, top); }
TARVIL_REFLECT(Sprite, Object) { TARVIL_FIELDS(name, texture, rect, border); }

Ref<Sprite> Sprite::Create(const Ref<Texture>& texture, String name) {
  auto sprite = MakeRef<Sprite>();
  sprite->name = std::move(name);
  sprite->texture = texture;
  sprite->rect = {{}, texture->Size()};
  return sprite;
}

}  // namespace tarvil::inline engine
