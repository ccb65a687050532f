#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text_style.h"

namespace tarvil::inline engine {

class TextLayout;

/// What an input field shows in its text. Places count characters.
struct TextCaret {
  int place = 0;
  /// The other end of the selection.
  int anchor = 0;
  bool isLit = true;
  Color color;

  bool operator==(const TextCaret&) const = default;
};

/// A label. A text that is too large for the rectangle first shrinks, down to `minSize`, and is then cut with "…".
class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  String GetText() const { return text; }
  void SetText(String value) { ChangeText(text, std::move(value)); }
  void SetNumber(int32_t value);
  /// As it reads on the screen: without markup, but in its own case and never cut.
  String PlainText() const;

  FontFace GetFont() const { return style.font; }
  void SetFont(FontFace value) { ChangeText(style.font, value); }
  float GetSize() const { return style.size; }
  void SetSize(float value) { ChangeText(style.size, value); }
  /// 0 never shrinks.
  float GetMinSize() const { return minSize; }
  void SetMinSize(float value) { ChangeLook(minSize, value); }
  Alignment GetAlign() const { return align; }
  void SetAlign(Alignment value) { ChangeLook(align, value); }
  bool IsWrap() const { return wrap; }
  void SetWrap(bool value) { ChangeText(wrap, value); }
  /// False lets the text run over its rectangle.
  bool IsEllipsis() const { return ellipsis; }
  void SetEllipsis(bool value) { ChangeLook(ellipsis, value); }
  float GetLineSpacing() const { return style.lineSpacing; }
  void SetLineSpacing(float value) { ChangeText(style.lineSpacing, value); }
  float GetTracking() const { return style.tracking; }
  void SetTracking(float value) { ChangeText(style.tracking, value); }
  bool IsUpperCase() const { return style.upperCase; }
  void SetUpperCase(bool value) { ChangeText(style.upperCase, value); }
  /// Reads `<color=#RRGGBB[AA]>`, `<color=yellow>`, `<b>`, their closing tags, `<icon=NAME>`, `<sprite=PATH>`, and
  /// `<plain>...</plain>`, in which tags show as they are.
  bool IsMarkup() const { return style.markup; }
  void SetMarkup(bool value) { ChangeText(style.markup, value); }
  /// Makes text from a player safe to put between tags.
  static String EscapeMarkup(std::string_view plain);
  /// A dark copy under the text, for reading it over a picture.
  bool IsShadow() const { return shadow; }
  void SetShadow(bool value) { ChangeLook(shadow, value); }

  /// The width without wrapping, and the height at the present width.
  float PreferredWidth();
  float PreferredHeight();

  // For input fields. The text slides so that the caret stays inside the rectangle.
  void SetCaret(std::optional<TextCaret> value) { ChangeLook(caret, value); }
  int PlaceAt(Vector2 screenPoint);
  int PlaceOnOtherLine(int place, int linesDown);

  LayoutWish MeasureContent(Axis axis) override;
  void OnRectChanged() override;

 protected:
  void BuildMesh(UiMesh& mesh, const Rect& rect) override;

 private:
  template <class T>
  void ChangeText(T& field, std::type_identity_t<T> value) {
    if (Change(field, std::move(value))) MarkTextDirty();
  }
  void MarkTextDirty();
  TextLayout& Shaped();
  TextLayout& FittedTo(const Rect& rect);
  void FollowCaret(const TextLayout& lines, const Rect& rect);
  void AddCaret(UiMesh& mesh, const TextLayout& lines) const;

  String text;
  TextStyle style;
  float minSize = 0;
  Alignment align = Alignment::Left;
  bool wrap = false;
  bool ellipsis = true;
  bool shadow = false;
  std::optional<TextCaret> caret;
  Vector2 slide{0};

  std::unique_ptr<TextLayout> layout;
  bool isShaped = false;
};

}  // namespace tarvil::inline engine
