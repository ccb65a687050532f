/*
 * Makes a scroll view's content repeat without end by moving its items instead of copying them.
 * Init lets the layout place the items once, measures the length of one round and then freezes the
 * layout. After that, every late update shifts items by whole rounds to stay around the middle of
 * the view.
 */
#include "engine/ui/scrolling/looping_scroll.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

namespace tarvil::inline engine {
namespace {

void EnableLayout(const RectTransform& content, bool enabled) {
  if (const auto group = content.GetComponent<LayoutGroup>()) group->SetEnabled(enabled);
  if (const auto fitter = content.GetComponent<SizeFitter>()) fitter->SetEnabled(enabled);
}

// In the content's own space, as the middle of the view is in Wrap.
Rect PlaceOf(const RectTransform& item) {
  return {Vector2(item.sceneObject->GetLocalPosition()) + item.GetRect().min, item.GetSize()};
}

}  // namespace

TARVIL_REFLECT(LoopingScroll, Component) { TARVIL_METHODS(Init); }

void LoopingScroll::Init() {
  view = GetComponent<ScrollView>();
  // Free movement has no ends to stop at or spring back from.
  view->movement = ScrollMovement::Free;
  RectTransform& content = *view->content;
  EnableLayout(content, true);
  Canvas::ForceUpdate();
  content.ForceLayout();
  // An enabled group would put the items that Wrap has moved back in line.
  EnableLayout(content, false);

  items.clear();
  for (const auto& child : content.sceneObject->Children()) {
    if (child->IsActiveSelf()) items.push_back(RectTransform::Of(child));
  }
  period = 0;
  // A single item has no gap to measure, and the division below needs two. With a period of 0,
  // Wrap does nothing.
  if (items.size() < 2) return;

  // The ends meet with the same gap as the others have.
  const Axis axis = LoopAxis();
  Rect all = PlaceOf(*items.front());
  float filled = 0;
  for (const auto& item : items) {
    all = Union(all, PlaceOf(*item));
    filled += item->GetSize()[axis];
  }
  // Three items of 100 with gaps of 10 span 320; the 20 left over make a gap of 10, so the period
  // is 330.
  period = all.size[axis] + std::max(0.0f, all.size[axis] - filled) / static_cast<float>(items.size() - 1);
  Wrap();
}

// Each item goes to the one of its places, a period apart, that is nearest to the middle of the view.
void LoopingScroll::Wrap() {
  if (!view || !view->content || period <= 0) return;
  const Axis axis = LoopAxis();
  const Vector2 middle =
      view->GetViewport()->GetRect().Center() - Vector2(view->content->sceneObject->GetLocalPosition());
  for (const auto& item : items) {
    if (!item) continue;
    Vector2 position = item->GetAnchoredPosition();
    // Rounding covers jumps of several rounds: with period 330 and the middle at 400, an item
    // centred at 50 moves one round to 380.
    position[axis] += std::round((middle[axis] - PlaceOf(*item).Center()[axis]) / period) * period;
    item->SetAnchoredPosition(position);
  }
}

}  // namespace tarvil::inline engine
