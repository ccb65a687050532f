#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text_style.h"

namespace tarvil::inline engine {

/// The one texture that holds every glyph and rounded corner at its size on the screen, so that they batch together.
class Atlas final : public WorldSystem {
 public:
  /// Glyphs are drawn at this many offsets within a pixel, which keeps their spacing even.
  static constexpr int kSubpixelSteps = 3;

  struct Entry {
    Rect uv;
    /// In pixels; for a glyph, from the pen.
    Rect box;
  };

  Atlas();
  static Atlas& Get() { return World::System<Atlas>(); }

  const Ref<Texture>& GetTexture() const { return texture; }
  /// Changes when the atlas ran full and was emptied; older entries are then void.
  uint32_t Generation() const { return generation; }

  /// A point that is plain white.
  static Vector2 WhiteUv();
  Entry Glyph(FontFace face, uint32_t glyph, float pixelSize, int subpixel);
  /// The upper right corner of a rounded rectangle, from the centre of its arc outwards. Lengths are pixels.
  Entry Corner(int radius, int rim, int blur);

 private:
  void Restart();
  Entry Store(uint64_t key, const Bitmap& picture, Vector2 offset);

  Ref<Texture> texture;
  std::unordered_map<uint64_t, Entry> entries;
  uint32_t generation = 0;
  int shelfX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
};

}  // namespace tarvil::inline engine
