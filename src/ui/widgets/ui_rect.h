#pragma once

#include "engine/base/math/color.h"
#include "engine/ui/canvas/rect_transform.h"

namespace tarvil::ui {

/// An outline made of four images, each anchored along one edge.
class UiRect : public Component {
 public:
  float widthBorder = 1;
  Color colorBorder{1, 0.9215686f, 0.0156863f, 1};
  Handle<RectTransform> leftBorder;
  Handle<RectTransform> rightBorder;
  Handle<RectTransform> topBorder;
  Handle<RectTransform> bottomBorder;

  /// Applies the width and the colour, if all four edges are set.
  void UpdateRect();

 private:
  void UpdateColor();
};

}  // namespace tarvil::ui
