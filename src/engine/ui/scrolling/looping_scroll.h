#pragma once

#include <vector>

#include "engine/ui/scrolling/scroll_view.h"

namespace tarvil::inline engine {

/// Makes the scroll view on its object endless: a child that leaves on one side comes back on the other.
class LoopingScroll : public Component {
 public:
  /// Call after changing the content's children. Lays them out once, then turns the content's layout off.
  void Init();

 private:
  void OnLateUpdate() override { Wrap(); }
  void Wrap();
  Axis LoopAxis() const { return view->horizontal ? kHorizontal : kVertical; }

  Handle<ScrollView> view;
  std::vector<Handle<RectTransform>> items;
  /// The length of one round.
  float period = 0;
};

}  // namespace tarvil::inline engine
