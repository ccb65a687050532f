/*
 * Breaks shaped glyphs into lines, then measures, cuts, places and draws them. The calls build on
 * each other: Shape fills the glyphs, Flow makes lines of them at one size, CutTo may shorten
 * those, and PlaceIn sets the origins that the caret, selection and drawing methods read. A line
 * is a range of glyph indices without its end, and its origin is its lower left corner, with y
 * growing upwards. Flow leaves at least one line, which Extent and PlaceNear rely on.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/font.h"

namespace tarvil::inline engine {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kInlineSize = 1.1f;
constexpr float kSlack = 0.05f;
constexpr char32_t kEllipsis = 0x2026;

}  // namespace

void TextLayout::Shape(std::string_view text, const TextStyle& newStyle) {
  style = newStyle;
  ShapeText(text, style, glyphs);
}

float TextLayout::LineHeight() const { return size * kLineHeight * style.lineSpacing; }

float TextLayout::WidthOf(int from, int to) const {
  float width = 0;
  for (int i = from; i < to; ++i) width += glyphs[i].advance;
  return width * size;
}

void TextLayout::Flow(float newSize, float maxWidth) {
  size = newSize;
  splitsWord = false;
  lines.clear();
  // The bound includes Count(), so an empty text has one empty line, and a text that ends in a
  // line break has an empty line after it, where a caret can stand.
  for (int first = 0; first <= Count();) first = AddLineFrom(first, maxWidth);
}

// Returns where the next line starts, which is past the end when there is none.
int TextLayout::AddLineFrom(int first, float maxWidth) {
  float width = 0;
  int lastBreak = first;
  int end = first;
  for (; end < Count() && glyphs[end].character != '\n'; ++end) {
    const char32_t character = glyphs[end].character;
    width += glyphs[end].advance * size;
    // Spaces may hang over the edge, and a line takes at least one glyph however narrow the room,
    // so the text always moves on.
    if (width > maxWidth + kSlack && character != ' ' && end > first) {
      splitsWord |= lastBreak == first;
      // In "ab cd" with room for 4 equal glyphs, 'd' overflows: the next line starts at 3, and
      // this one ends at 2, without its space.
      const int next = lastBreak > first ? lastBreak : end;
      for (end = next; end > first && glyphs[end - 1].character == ' ';) --end;
      lines.push_back({first, end, WidthOf(first, end)});
      return next;
    }
    if (character == ' ' || character == '-') lastBreak = end + 1;
  }
  // Hanging spaces do not count beyond the room, but a first glyph wider than the room does.
  lines.push_back({first, end, std::min(width, std::max(maxWidth, WidthOf(first, std::min(first + 1, end))))});
  return end + 1;
}

Vector2 TextLayout::Extent() const {
  return {std::ranges::max(lines, {}, &Line::width).width, LineHeight() * static_cast<float>(lines.size())};
}

// The space above the first line and below the last may stick out.
int TextLayout::LinesThatFit(float height) const {
  constexpr float kSpareShare = 0.2f;
  return std::max(1, FloorToInt(height / LineHeight() + kSpareShare));
}

bool TextLayout::FitsIn(Vector2 room) const {
  return !splitsWord && Extent().x <= room.x + kSlack && std::ssize(lines) <= LinesThatFit(room.y);
}

void TextLayout::CutTo(Vector2 room) {
  if (const int fitting = LinesThatFit(room.y); std::ssize(lines) > fitting) {
    lines.resize(fitting);
    // The last line kept gets the ellipsis even if it is short, since text after it was dropped.
    CutLine(lines.back(), room.x);
  }
  for (Line& line : lines) {
    if (line.width > room.x + kSlack) CutLine(line, room.x);
  }
}

void TextLayout::CutLine(Line& line, float maxWidth) const {
  line.isCut = true;
  line.width = WidthOf(line.first, line.end) + GlyphFor(kEllipsis, style.font).advance * size;
  // With 6 glyphs of 20, an ellipsis of 20 and room for 100, the width falls from 140 to 100 and 4
  // glyphs stay.
  while (line.end > line.first && (line.width > maxWidth || glyphs[line.end - 1].character == ' ')) {
    line.width -= glyphs[--line.end].advance * size;
  }
}

void TextLayout::PlaceIn(const Rect& rect, Alignment alignment) {
  const Vector2 point = PointOf(alignment);
  float y = rect.Max().y - (rect.size.y - Extent().y) * (1 - point.y);
  for (Line& line : lines) {
    y -= LineHeight();
    line.origin = {rect.min.x + (rect.size.x - line.width) * point.x, y};
  }
}

Rect TextLayout::CaretAt(int place) const {
  place = std::clamp(place, 0, Count());
  // Line starts rise from 0, so the line before the first one that starts later holds the place.
  const Line& line = *std::prev(std::ranges::upper_bound(lines, place, {}, &Line::first));
  return {line.origin + Vector2(WidthOf(line.first, place), 0), {0, LineHeight()}};
}

int TextLayout::PlaceNear(Vector2 point) const {
  const auto found = std::ranges::find_if(lines, [&](const Line& line) { return line.origin.y <= point.y; });
  const Line& line = found == lines.end() ? lines.back() : *found;
  float x = line.origin.x;
  for (int place = line.first; place < line.end; ++place) {
    const float advance = glyphs[place].advance * size;
    if (point.x < x + advance * 0.5f) return place;
    x += advance;
  }
  return line.end;
}

void TextLayout::AddSelection(UiMesh& mesh, int from, int to, Color color) const {
  for (const Line& line : lines) {
    // On a line outside the selection the range comes out empty, and its rectangle has no width.
    const int first = std::clamp(from, line.first, line.end);
    const Vector2 min = line.origin + Vector2(WidthOf(line.first, first), 0);
    mesh.AddRect({min, {WidthOf(first, std::min(to, line.end)), LineHeight()}}, color);
  }
}

void TextLayout::AddGlyphs(UiMesh& mesh, Color color, Vector2 offset, bool isShadow) const {
  for (const Line& line : lines) {
    Vector2 middle = line.origin + offset + Vector2(0, LineHeight() * 0.5f);
    for (const Glyph& glyph : std::span(glyphs).subspan(line.first, line.end - line.first)) {
      // Alpha is taken out here and multiplied in below, so the label's own is counted once.
      const Color own = glyph.sprite ? Color::White() : glyph.color.value_or(color.WithAlpha(1));
      AddGlyphOfLine(mesh, glyph, middle, isShadow ? color : own.WithAlpha(own.a * color.a));
      middle.x += glyph.advance * size;
    }
    if (line.isCut) AddGlyphOfLine(mesh, GlyphFor(kEllipsis, style.font), middle, color);
  }
}

// Capitals and inline pictures are centred on the middle of the line.
void TextLayout::AddGlyphOfLine(UiMesh& mesh, const Glyph& glyph, Vector2 middle, Color color) const {
  const Vector2 center = middle + Vector2(glyph.advance * size * 0.5f, 0);
  if (glyph.sprite) {
    const Vector2 shape = glyph.sprite->rect.size;
    const Vector2 fitted = shape * (size * kInlineSize / std::max({shape.x, shape.y, 1.0f}));
    mesh.AddPicture({center - fitted * 0.5f, fitted}, glyph.sprite->texture, glyph.sprite->UvRect(), color);
  } else if (glyph.face == FontFace::Icons) {
    AddIcon(mesh, glyph.index, size * kInlineSize, center, color);
  } else if (glyph.character > ' ') {
    // The label's font sets the baseline even for a glyph from another font, so that all stand on
    // one line.
    const Vector2 pen = middle - Vector2(0, Font::Get(style.font).CapHeight() * size * 0.5f);
    AddGlyph(mesh, glyph.face, glyph.index, size, pen, color);
  }
}

}  // namespace tarvil::inline engine
