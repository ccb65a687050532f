/*
 * Registers the material's fields for reflection and copies materials through that same
 * registration, so a field missing from the list would keep its default in every copy.
 */
#include "engine/render/material.h"

#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {

TARVIL_ENUM(Shader, Lit, Unlit)
TARVIL_ENUM(Blending, Opaque, Alpha, Additive)
TARVIL_REFLECT(Material, Asset) {
  TARVIL_FIELDS(replaces, shader, blending, color, texture, textureOffset, textureScale, rim, gloss, vertexColors, fog,
                doubleSided);
}

Ref<Material> Material::Copy() const {
  auto copy = MakeRef<Material>();
  for (const Member* member : TypeOf<Material>().Members()) {
    if (member->IsField()) member->Set(ViewOf(*copy), member->Get(ViewOf(*this)));
  }
  return copy;
}

}  // namespace tarvil::inline engine
