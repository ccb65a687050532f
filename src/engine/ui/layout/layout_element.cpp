/*
 * Amends what an object's content asks for, and lets an object size itself by its content or by
 * its parent. The layout pass calls ArrangeSelf for the width, then for the height. Both fitters
 * step back where a group places the object, because the group sets its lengths.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/layout/layout_queue.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(LayoutElement, UiComponent) {
  TARVIL_STORED_PROPERTIES(MinWidth, MinHeight, PreferredWidth, PreferredHeight, FlexibleWidth, FlexibleHeight,
                           MaxWidth, MaxHeight, IgnoreLayout);
}

TARVIL_REFLECT(SizeFitter, UiComponent) { TARVIL_FIELDS(width, height); }

TARVIL_REFLECT(AspectFitter, UiComponent) {
  TARVIL_FIELDS(cover);
  TARVIL_STORED_PROPERTIES(Ratio);
}

// The maximum comes last and so wins over the element's own wishes: preferred 80, minimum 50 and
// maximum 60 give a minimum of 50 and a preferred length of 60.
void LayoutElement::Overrule(Axis axis, LayoutWish& wish) const {
  const LayoutWish& own = axis == kHorizontal ? width : height;
  if (own.preferred >= 0) wish.preferred = wish.min = own.preferred;
  if (own.min >= 0) wish.min = own.min;
  if (own.flexible >= 0) wish.flexible = own.flexible;
  if (max[axis] < 0) return;
  wish.min = std::min(wish.min, max[axis]);
  wish.preferred = std::min(wish.preferred, max[axis]);
}

void SizeFitter::ArrangeSelf(Axis axis) {
  RectTransform& rect = *GetRectTransform();
  if (Fits(axis) && !IsPlacedByGroup(rect)) rect.FitLength(axis, ContentWish(rect, axis).preferred);
}

void AspectFitter::ArrangeSelf(Axis) {
  RectTransform& rect = *GetRectTransform();
  if (!rect.GetParentRect() || ratio <= 0 || IsPlacedByGroup(rect)) return;
  const Vector2 room = rect.GetParentRect()->GetSize();
  // At ratio 2 in a room of 300 by 100, fitting gives 200 by 100 and covering gives 300 by 150.
  const float width = cover ? std::max(room.x, room.y * ratio) : std::min(room.x, room.y * ratio);
  // Stretched, so that it hears of every change in the parent's size.
  rect.SetAnchors(Vector2(0), Vector2(1));
  rect.FitLength(kHorizontal, width);
  rect.FitLength(kVertical, width / ratio);
}

}  // namespace tarvil::inline engine
