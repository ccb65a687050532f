#pragma once

#include "engine/ui/graphics/graphic.h"

namespace tarvil::inline engine {

/// A glyph of the icon font, by its name, as large as fits in the rectangle.
class Icon : public Graphic {
 public:
  Icon() { blocksInput = false; }

  static bool Exists(std::string_view name);

  String GetIcon() const { return icon; }
  /// An unknown name draws nothing; in a scene file it is an error.
  void SetIcon(String value);

 private:
  void BuildMesh(UiMesh& mesh, const Rect& rect) override;

  String icon;
};

}  // namespace tarvil::inline engine
