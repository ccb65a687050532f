#pragma once

#include "engine/render/texture.h"

namespace tarvil::inline engine {

/// The margins of a sprite that keep their size when it is sliced, in pixels.
struct SliceBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool operator==(const SliceBorder&) const = default;
};

/// A named part of a texture, for the interface.
class Sprite : public Asset {
 public:
  /// The whole of `texture`.
  static Ref<Sprite> Create(const Ref<Texture>& texture, String name = "");

  /// A sprite that has no rectangle yet takes the whole texture.
  void SetTexture(const Ref<Texture>& value);
  Ref<Texture> GetTexture() const { return texture; }
  /// `rect` in texture coordinates.
  Rect UvRect() const { return {rect.min / texture->Size(), rect.size / texture->Size()}; }

  Ref<Texture> texture;
  /// In pixels, from the bottom left.
  Rect rect;
  SliceBorder border;
};

}  // namespace tarvil::inline engine
