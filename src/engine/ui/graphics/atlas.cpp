#include "engine/ui/graphics/atlas.h"

#include "engine/ui/text/font.h"

namespace tarvil::inline engine {
namespace {

// It starts small and grows once when it runs full; a menu's glyphs fit in the smaller side.
constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;
constexpr int kWhiteSide = 4;
constexpr float kSizeSteps = 4;
constexpr uint64_t kCornerKind = 0xFF;

uint64_t KeyOf(uint64_t kind, uint64_t a, uint64_t b, uint64_t c) { return kind << 48 | a << 32 | b << 16 | c; }

float CornerCoverage(float distance, float radius, float rim, float blur) {
  if (blur > 0) return 1 - glm::smoothstep(radius - blur, radius + blur, distance);
  const float inside = Clamp01(radius - distance + 0.5f);
  return rim > 0 ? inside - Clamp01(radius - rim - distance + 0.5f) : inside;
}

}  // namespace

// Its glyphs and corners are white, with their coverage in the alpha, which is all that it keeps of them.
Atlas::Atlas() : texture(Texture::Coverage(kFirstSide, kFirstSide)) { Restart(); }

Vector2 Atlas::WhiteUv() { return Vector2(kWhiteSide * 0.5f / static_cast<float>(Get().texture->Width())); }

void Atlas::Restart() {
  entries.clear();
  ++generation;
  texture->SetRegion(0, 0, Bitmap(kWhiteSide, kWhiteSide, Color32{}));
  shelfX = shelfHeight = kWhiteSide;
  shelfY = 0;
}

// The picture comes with a margin of one pixel, which keeps its neighbours from showing when it is filtered.
Atlas::Entry Atlas::Store(uint64_t key, const Bitmap& picture, Vector2 offset) {
  const int side = texture->Width();
  if (shelfX + picture.Width() > side) {
    shelfY += std::exchange(shelfHeight, 0);
    shelfX = 0;
  }
  if (shelfY + picture.Height() > side) {
    if (side < kLargestSide) texture->ResizeCoverage(kLargestSide, kLargestSide);
    Restart();
  }

  texture->SetRegion(shelfX, shelfY, picture);
  const Vector2 size = Vector2(picture.Width(), picture.Height()) - 2.0f;
  const float scale = 1.0f / static_cast<float>(texture->Width());
  const Entry entry{{(Vector2(shelfX, shelfY) + 1.0f) * scale, size * scale}, {offset, size}};
  shelfX += picture.Width();
  shelfHeight = std::max(shelfHeight, picture.Height());
  return entries[key] = entry;
}

Atlas::Entry Atlas::Glyph(FontFace face, uint32_t glyph, float pixelSize, int subpixel) {
  const int steps = RoundToInt(pixelSize * kSizeSteps);
  const uint64_t key = KeyOf(static_cast<uint64_t>(face), glyph, steps, subpixel);
  if (const auto found = entries.find(key); found != entries.end()) return found->second;

  const GlyphPicture drawn = Font::Get(face).Draw(glyph, static_cast<float>(steps) / kSizeSteps,
                                                  static_cast<float>(subpixel) / kSubpixelSteps);
  return Store(key, drawn.pixels, drawn.offset);
}

Atlas::Entry Atlas::Corner(int radius, int rim, int blur) {
  const uint64_t key = KeyOf(kCornerKind, radius, rim, blur);
  if (const auto found = entries.find(key); found != entries.end()) return found->second;

  // The margin on the inner sides holds the profile of a straight edge.
  const int side = radius + blur + 2;
  Bitmap picture(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float distance = glm::length(glm::max(Vector2(x, y) - 0.5f, Vector2(0)));
      const float coverage =
          CornerCoverage(distance, static_cast<float>(radius), static_cast<float>(rim), static_cast<float>(blur));
      picture.At(x, y) = Color32::Of(Color::White().WithAlpha(coverage));
    }
  }
  return Store(key, picture, Vector2(0));
}

}  // namespace tarvil::inline engine
