#pragma once

#include <vector>

#include "engine/ui/canvas/geometry.h"
#include "engine/ui/text/glyphs.h"

namespace tarvil::inline engine {

/// A text broken into lines. A place is the index of a glyph, or their count for the end.
class TextLayout {
 public:
  void Shape(std::string_view text, const TextStyle& newStyle);
  /// Breaks at spaces and after hyphens, and inside a word only when it is too long for a line.
  void Flow(float newSize, float maxWidth);
  /// Drops what does not fit, and ends the lines that lost something with an ellipsis.
  void CutTo(Vector2 room);
  void PlaceIn(const Rect& rect, Alignment alignment);

  Vector2 Extent() const;
  bool FitsIn(Vector2 room) const;
  float LineHeight() const;

  // These need `PlaceIn`.

  /// Of no width, and as high as its line.
  Rect CaretAt(int place) const;
  int PlaceNear(Vector2 point) const;
  void AddSelection(UiMesh& mesh, int from, int to, Color color) const;
  /// `isShadow` gives all glyphs that colour, whatever the markup says.
  void AddGlyphs(UiMesh& mesh, Color color, Vector2 offset, bool isShadow) const;

 private:
  struct Line {
    int first = 0;
    int end = 0;
    float width = 0;
    bool isCut = false;
    /// The lower left corner.
    Vector2 origin{0};
  };

  int Count() const { return static_cast<int>(glyphs.size()); }
  float WidthOf(int from, int to) const;
  int AddLineFrom(int first, float maxWidth);
  int LinesThatFit(float height) const;
  void CutLine(Line& line, float maxWidth) const;
  void AddGlyphOfLine(UiMesh& mesh, const Glyph& glyph, Vector2 middle, Color color) const;

  TextStyle style;
  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  float size = 0;
  bool splitsWord = false;
};

}  // namespace tarvil::inline engine
