#include "ui/lists/infinite_scroll.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout_group.h"

namespace tarvil::ui {

TARVIL_REFLECT(UI_InfiniteScroll2, Component) {}

void UI_InfiniteScroll2::OnEnable() {
  scrollRect = GetComponent<ScrollView>();
  subscriptions += scrollRect->onValueChanged.Subscribe(this, &UI_InfiniteScroll2::OnScroll);
  scrollRect->movement = ScrollMovement::Free;
  if (const auto layout = scrollRect->content->GetComponent<LayoutGroup>(); layout && layout->IsEnabled()) {
    // The children stay where the layout last put them, so it must have run once.
    scrollRect->content->ForceLayout();
    layout->SetEnabled(false);
  }
}

void UI_InfiniteScroll2::OnScroll() {
  items.clear();
  for (const auto& child : scrollRect->content->sceneObject->ChildSpan()) {
    if (RectTransform* item = RectTransform::Find(*child)) items.push_back(item);
  }
  if (items.size() < 2) return;
  if (scrollRect->horizontal) Wrap(kHorizontal);
  if (scrollRect->vertical) Wrap(kVertical);
}

void UI_InfiniteScroll2::Wrap(Axis axis) {
  const auto place = [axis](const RectTransform* item) { return item->GetAnchoredPosition()[axis]; };
  std::ranges::sort(items, {}, place);
  const float period = (place(items[1]) - place(items[0])) * static_cast<float>(items.size());

  for (RectTransform* item : items) {
    const float inView = sceneObject->InverseTransformPoint(item->sceneObject->GetPosition())[axis];
    if (std::abs(inView) <= period / 2) continue;
    Vector2 position = item->GetAnchoredPosition();
    position[axis] -= Sign(inView) * period;
    item->SetAnchoredPosition(position);
    if (axis != kVertical) continue;
    inView > 0 ? items.back()->sceneObject->SetAsFirstSibling() : items.front()->sceneObject->SetAsLastSibling();
  }
}

}  // namespace tarvil::ui
