/*
 * Sizes and colours the four edges of an outline from one width and one colour. Changed fields
 * have no effect until UpdateRect is called.
 */
#include "ui/widgets/ui_rect.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"

namespace tarvil::ui {

TARVIL_REFLECT(UiRect, Component) {
  TARVIL_FIELDS(widthBorder, colorBorder, leftBorder, rightBorder, topBorder, bottomBorder);
  TARVIL_METHODS(UpdateRect);
}

void UiRect::UpdateRect() {
  if (!leftBorder || !rightBorder || !topBorder || !bottomBorder) return;
  // The zero is for the axis along which the edge is stretched: it adds nothing to the anchored
  // length.
  leftBorder->SetSizeDelta({widthBorder, 0});
  rightBorder->SetSizeDelta({widthBorder, 0});
  topBorder->SetSizeDelta({0, widthBorder});
  bottomBorder->SetSizeDelta({0, widthBorder});
  UpdateColor();
}

void UiRect::UpdateColor() {
  for (const auto& edge : {leftBorder, rightBorder, topBorder, bottomBorder}) {
    edge->GetComponent<Image>()->SetColor(colorBorder);
  }
}

}  // namespace tarvil::ui
