/*
 * Turns a string into a list of glyphs, and puts single glyphs into a mesh. ShapeText empties the
 * list and lets a Shaper fill it; the Shaper splits markup at its tags and carries bold and colour
 * from one stretch of text to the next, while GlyphFor picks the font and index of each character.
 * AddGlyph later takes such an index, with a size and a pen, and has the atlas supply the picture.
 */
#include "engine/ui/text/glyphs.h"

#include "engine/assets/asset_library.h"
#include "engine/base/text/text.h"
#include "engine/ui/graphics/atlas.h"
#include "engine/ui/text/font.h"

namespace tarvil::inline engine {
namespace {

/// An inline icon or sprite, as a share of the font size.
constexpr float kInlineAdvance = 1.15f;
/// Larger glyphs are enlarged from this size.
constexpr float kMaxGlyphPixels = 480;
constexpr std::string_view kPlainEnd = "</plain>";

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"red", "#FF0000"},    {"green", "#00FF00"},
    {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"orange", "#FF8000"}, {"grey", "#808080"},
};

std::optional<Color> ColorNamed(std::string_view name) {
  for (const auto& [known, hex] : kColorNames) {
    if (known == name) return Color::Parse(hex);
  }
  return Color::Parse(name);
}

FontFace Bold(FontFace face) {
  if (face == FontFace::Body) return FontFace::BodyBold;
  return face == FontFace::Display ? FontFace::DisplayBold : face;
}

/// A tag that is unknown or wrong shows as it is written.
class Shaper {
 public:
  Shaper(const TextStyle& style, std::vector<Glyph>& glyphs) : style(style), glyphs(glyphs) {}

  void AddPlain(std::string_view text) {
    // Capitals are made here, after the tags were split off, so names inside tags keep their case.
    // The string must outlive the loop, since text becomes a view of it.
    const std::string upper = style.upperCase ? ToUpper(text) : "";
    if (style.upperCase) text = upper;
    for (size_t at = 0; at < text.size();) {
      Glyph& glyph = glyphs.emplace_back(GlyphFor(NextCodePoint(text, at), isBold ? Bold(style.font) : style.font));
      if (glyph.advance > 0) glyph.advance += style.tracking;
      glyph.color = CurrentColor();
    }
  }

  void AddMarkup(std::string_view text) {
    while (!text.empty()) {
      const size_t open = std::min(text.find('<'), text.size());
      AddPlain(text.substr(0, open));
      text.remove_prefix(open);
      if (!text.empty()) text = AfterTag(text);
    }
  }

 private:
  std::optional<Color> CurrentColor() const { return colors.empty() ? std::nullopt : std::optional(colors.back()); }

  std::string_view AfterTag(std::string_view text) {
    const size_t close = text.find('>');
    // Without a '>' the tag is empty, which Obey refuses, so close is used below only where it was
    // found.
    const std::string_view tag = close == std::string_view::npos ? "" : text.substr(1, close - 1);
    if (tag == "plain") {
      const size_t end = std::min(text.find(kPlainEnd), text.size());
      AddPlain(text.substr(close + 1, end - close - 1));
      return text.substr(std::min(end + kPlainEnd.size(), text.size()));
    }
    if (Obey(tag)) return text.substr(close + 1);
    // Only the '<' is spent, so a good tag further on, even before the same '>', still works.
    AddPlain("<");
    return text.substr(1);
  }

  bool Obey(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
      isBold = tag == "b";
      return true;
    }
    if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
      return true;
    }
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) return PushColor(value);
    if (tag.starts_with("icon=")) return AddInlineIcon(value);
    return tag.starts_with("sprite=") && AddInlineSprite(value);
  }

  bool PushColor(std::string_view name) {
    const auto color = ColorNamed(name);
    if (color) colors.push_back(*color);
    return color.has_value();
  }

  bool AddInlineIcon(std::string_view name) {
    const uint32_t index = Font::Get(FontFace::Icons).GlyphNamed(name);
    if (index != 0) glyphs.push_back({0, FontFace::Icons, index, kInlineAdvance, CurrentColor()});
    return index != 0;
  }

  bool AddInlineSprite(std::string_view path) {
    const auto sprite = LoadAsset<Sprite>(path);
    if (sprite) glyphs.push_back({.advance = kInlineAdvance, .sprite = sprite});
    return static_cast<bool>(sprite);
  }

  const TextStyle& style;
  std::vector<Glyph>& glyphs;
  std::vector<Color> colors;
  bool isBold = false;
};

}  // namespace

Glyph GlyphFor(char32_t character, FontFace face) {
  constexpr char32_t kReplacement = 0xFFFD;
  if (character == '\t') character = ' ';
  // Control characters take no room but keep their code, which is how a line break reaches
  // TextLayout.
  if (character < ' ') return {.character = character};

  uint32_t index = Font::Get(face).GlyphOf(character);
  if (index == 0) {
    // The regular body font steps in even for bold text; if it lacks the character too, its
    // replacement sign is used.
    face = FontFace::Body;
    index = Font::Get(face).GlyphOf(character);
  }
  if (index == 0) index = Font::Get(face).GlyphOf(kReplacement);
  return {character, face, index, Font::Get(face).Advance(index)};
}

void ShapeText(std::string_view text, const TextStyle& style, std::vector<Glyph>& glyphs) {
  glyphs.clear();
  Shaper shaper(style, glyphs);
  style.markup ? shaper.AddMarkup(text) : shaper.AddPlain(text);
}

void AddGlyph(UiMesh& mesh, FontFace face, uint32_t index, float size, Vector2 pen, Color color) {
  if (size * mesh.PixelsPerUnit() < 1) return;
  // A glyph of size 200 at 3 pixels a unit would need 600 pixels, so density falls from 3 to 2.4,
  // and dividing by it below still gives the full size.
  const float density = std::min(mesh.PixelsPerUnit(), kMaxGlyphPixels / size);
  const float steps = std::round(pen.x * density * Atlas::kSubpixelSteps);
  // The pen keeps a fraction of a pixel across but not up. If there were 4 steps, 10.6 would give
  // step 42, so pixel 10 and subpixel 2. Rounding down, not towards zero, keeps subpixel from
  // going negative left of the origin.
  const Vector2 pixel{std::floor(steps / Atlas::kSubpixelSteps), std::round(pen.y * density)};
  const int subpixel = static_cast<int>(steps - pixel.x * Atlas::kSubpixelSteps);
  const Atlas::Entry entry = Atlas::Get().Glyph(face, index, size * density, subpixel);
  mesh.AddPicture({(pixel + entry.box.min) / density, entry.box.size / density}, nullptr, entry.uv, color);
}

void AddIcon(UiMesh& mesh, uint32_t index, float size, Vector2 center, Color color) {
  Font& font = Font::Get(FontFace::Icons);
  // The pen is at the left end of the baseline, so half the advance and the middle's height are
  // taken off the centre.
  AddGlyph(mesh, FontFace::Icons, index, size, center - Vector2(font.Advance(index) * 0.5f, font.Middle()) * size,
           color);
}

}  // namespace tarvil::inline engine
