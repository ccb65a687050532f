#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/text/text_style.h"

namespace tarvil::inline engine {

/// One character, icon or inline sprite of a text.
struct Glyph {
  /// 0 for an icon or a sprite.
  char32_t character = 0;
  FontFace face = FontFace::Body;
  uint32_t index = 0;
  /// A share of the font size.
  float advance = 0;
  std::optional<Color> color;
  Ref<Sprite> sprite;
};

/// From the body font where `face` lacks the character.
Glyph GlyphFor(char32_t character, FontFace face);

/// Replaces `glyphs` with those of the text: one for each character, but for the tags of markup.
void ShapeText(std::string_view text, const TextStyle& style, std::vector<Glyph>& glyphs);

/// Draws a glyph of a font with the pen at that point.
void AddGlyph(UiMesh& mesh, FontFace face, uint32_t index, float size, Vector2 pen, Color color);
/// Draws an icon, `size` high, about that point.
void AddIcon(UiMesh& mesh, uint32_t index, float size, Vector2 center, Color color);

}  // namespace tarvil::inline engine
