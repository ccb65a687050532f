#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/base/math/math.h"
#include "engine/render/bitmap.h"
#include "engine/ui/text/text_style.h"

namespace tarvil::inline engine {

struct GlyphPicture {
  /// White, with the coverage as alpha and an empty margin of one pixel.
  Bitmap pixels;
  /// From the pen to the lower left corner inside that margin.
  Vector2 offset{0};
};

/// One of the game's fonts. Lengths are shares of the font size, so a text breaks alike at every scale.
/// Glyph 0 stands for one that the font lacks. Main thread only.
class Font {
 public:
  /// Throws when the font's file is missing from the "fonts" folder beside the program.
  static Font& Get(FontFace face);

  explicit Font(std::string_view fileName);
  ~Font();

  uint32_t GlyphOf(char32_t character) const;
  uint32_t GlyphNamed(std::string_view name);
  float Advance(uint32_t glyph);
  float CapHeight() const { return capHeight; }
  /// The height of the middle of an icon above the baseline.
  float Middle() const;

  GlyphPicture Draw(uint32_t glyph, float pixelSize, float shiftRight);

 private:
  struct Face;

  std::unique_ptr<Face> face;
  std::unordered_map<uint32_t, float> advances;
  std::unordered_map<std::string, uint32_t> glyphsByName;
  float capHeight = 0;
};

}  // namespace tarvil::inline engine
