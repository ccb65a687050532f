/*
 * Registers sprites for reflection and creates them through the same setter that swaps their
 * texture.
 */
#include "engine/render/sprite.h"

#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(SliceBorder) { TARVIL_FIELDS(left, bottom, right, top); }
TARVIL_REFLECT(Sprite, Asset) {
  TARVIL_STORED_PROPERTIES(Texture);
  TARVIL_FIELDS(rect, border);
}

Ref<Sprite> Sprite::Create(const Ref<Texture>& texture, String name) {
  auto sprite = MakeRef<Sprite>();
  sprite->name = std::move(name);
  sprite->SetTexture(texture);
  return sprite;
}

void Sprite::SetTexture(const Ref<Texture>& value) {
  texture = value;
  // A rectangle already set survives a swap. With a null texture it stays unset, for the next
  // texture to fill.
  if (texture && rect == Rect()) rect.size = texture->Size();
}

}  // namespace tarvil::inline engine
