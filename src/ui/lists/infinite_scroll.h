#pragma once

#include <vector>

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/scrolling/scroll_view.h"

namespace tarvil::ui {

/// Makes the scroll view on its object an endless strip of evenly spaced children.
class UI_InfiniteScroll2 : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnScroll();
  void Wrap(Axis axis);

  Handle<ScrollView> scrollRect;
  std::vector<RectTransform*> items;
  Subscriptions subscriptions;
};

}  // namespace tarvil::ui
