/*
 * Keeps a label's text and style, and turns them into a mesh through one TextLayout. Shaping is
 * repeated only after MarkTextDirty, while the lines are flowed anew for each measurement, mesh
 * and place query. Those all share the one layout, so the lines that one call leaves are
 * overwritten by the next, and code that needs placed lines must go through FittedTo first.
 */
#include "engine/ui/text/text.h"

#include "engine/base/text/text.h"
#include "engine/ui/canvas/scene_forms.h"
#include "engine/ui/text/text_layout.h"

namespace tarvil::inline engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kSelectionAlpha = 0.35f;
constexpr float kShadowAlpha = 0.7f;
constexpr float kShadowDistance = 1.5f;

}  // namespace

TARVIL_REFLECT(FontFace) { NameEnumerators(type, {"body", "body-bold", "display", "display-bold"}); }

TARVIL_REFLECT(Text, Graphic) {
  TARVIL_STORED_PROPERTIES(Text, Font, Size, MinSize, Align, Wrap, Ellipsis, LineSpacing, Tracking, UpperCase, Markup,
                           Shadow);
  TARVIL_METHODS(SetText, SetNumber);
}

Text::Text() : layout(std::make_unique<TextLayout>()) { blocksInput = false; }

Text::~Text() = default;

void Text::SetNumber(int32_t value) { SetText(std::to_string(value)); }

// Tags begin with '<', so wrapping that one character is enough; a '>' on its own shows as it is.
String Text::EscapeMarkup(std::string_view plain) { return Replace(plain, "<", "<plain><</plain>"); }

String Text::PlainText() const {
  std::vector<Glyph> glyphs;
  // A fresh style with only the markup flag leaves out the capitals. Icons and sprites have
  // character 0 and are skipped.
  ShapeText(text, {.markup = style.markup}, glyphs);
  std::string plain;
  for (const Glyph& glyph : glyphs) {
    if (glyph.character != 0) AppendCodePoint(plain, glyph.character);
  }
  return plain;
}

void Text::MarkTextDirty() {
  isShaped = false;
  MarkLookDirty();
  MarkLayoutDirty();
}

void Text::OnRectChanged() {
  Graphic::OnRectChanged();
  if (wrap) MarkLayoutDirty();
}

TextLayout& Text::Shaped() {
  if (!isShaped) layout->Shape(text, style);
  isShaped = true;
  return *layout;
}

float Text::PreferredWidth() {
  Shaped().Flow(style.size, kInfinity);
  return std::ceil(layout->Extent().x);
}

float Text::PreferredHeight() {
  const float width = GetRectTransform()->GetWidth();
  // Wrapping to a width of 0 would put nearly every character on its own line, so such a width
  // counts as unlimited.
  Shaped().Flow(style.size, wrap && width > 0 ? width : kInfinity);
  return std::ceil(layout->Extent().y);
}

LayoutWish Text::MeasureContent(Axis axis) {
  if (axis == kHorizontal) return {0, PreferredWidth()};
  const float height = PreferredHeight();
  return {height, height};
}

TextLayout& Text::FittedTo(const Rect& rect) {
  TextLayout& lines = Shaped();
  const float maxWidth = wrap ? rect.size.x : kInfinity;
  float size = style.size;
  lines.Flow(size, maxWidth);
  while (minSize > 0 && size > minSize && !lines.FitsIn(rect.size)) {
    // From 20 down to a minimum of 17.5, the sizes tried are 19, 18 and 17.5.
    size = std::max(minSize, size - 1);
    lines.Flow(size, maxWidth);
  }
  // A text with a caret is not cut, since the caret must reach every place; it slides instead.
  if (ellipsis && !caret) lines.CutTo(rect.size);

  if (!caret) slide = Vector2(0);
  lines.PlaceIn({rect.min + slide, rect.size}, align);
  return lines;
}

void Text::FollowCaret(const TextLayout& lines, const Rect& rect) {
  const Rect mark = lines.CaretAt(caret->place);
  const Vector2 excess = lines.Extent() + Vector2(kCaretWidth, 0) - rect.size;
  const Vector2 point = PointOf(align);
  slide += glm::max(rect.min - mark.min, Vector2(0));
  slide += glm::min(rect.Max() - mark.Max() - Vector2(kCaretWidth, 0), Vector2(0));
  for (const Axis axis : {kHorizontal, kVertical}) {
    const float range = std::max(excess[axis], 0.0f);
    // Sliding goes no further than the ends of the text: one that is 100 too wide slides between
    // -100 and 0 when aligned left, and between -50 and 50 when centred.
    slide[axis] = Clamp(slide[axis], -range * (1 - point[axis]), range * point[axis]);
  }
}

void Text::BuildMesh(UiMesh& mesh, const Rect& rect) {
  // The first fitting places the lines with the old slide, for FollowCaret to measure; the second
  // applies the new one.
  if (caret) FollowCaret(FittedTo(rect), rect);
  const TextLayout& lines = FittedTo(rect);
  if (caret) AddCaret(mesh, lines);
  if (shadow) {
    const float distance = mesh.Snap(kShadowDistance);
    lines.AddGlyphs(mesh, Color::Black().WithAlpha(kShadowAlpha * GetAlpha()), {distance, -distance}, true);
  }
  lines.AddGlyphs(mesh, GetColor(), Vector2(0), false);
}

void Text::AddCaret(UiMesh& mesh, const TextLayout& lines) const {
  if (caret->place != caret->anchor) {
    const auto [from, to] = std::minmax(caret->place, caret->anchor);
    lines.AddSelection(mesh, from, to, caret->color.WithAlpha(kSelectionAlpha));
  } else if (caret->isLit) {
    mesh.AddRect({lines.CaretAt(caret->place).min, {kCaretWidth, lines.LineHeight()}}, caret->color);
  }
}

int Text::PlaceAt(Vector2 screenPoint) {
  const auto rect = GetRectTransform();
  return FittedTo(rect->GetRect()).PlaceNear(rect->ScreenToLocal(screenPoint));
}

int Text::PlaceOnOtherLine(int place, int linesDown) {
  const TextLayout& lines = FittedTo(GetRectTransform()->GetRect());
  // Above the first line or below the last, PlaceNear stays on that line.
  return lines.PlaceNear(lines.CaretAt(place).Center() -
                         Vector2(0, lines.LineHeight() * static_cast<float>(linesDown)));
}

}  // namespace tarvil::inline engine
