#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/canvas/ui_component.h"

namespace tarvil::inline engine {

/// What the object's content asks for, as its layout element amends it. No part of the answer is negative.
LayoutWish ContentWish(RectTransform& rect, Axis axis);
/// The same, but a size that the rectangle was given comes before its content.
LayoutWish WishInGroup(RectTransform& rect, Axis axis);
/// Whether that wish is a size of its own, as opposed to its content's.
bool HasOwnLength(RectTransform& rect, Axis axis);
bool IgnoresLayout(RectTransform& rect);
bool IsPlacedByGroup(RectTransform& rect);

/// The places where layout has to be done again.
class LayoutQueue final : public WorldSystem {
 public:
  /// Everything under the rectangle, changed or not, shown or not.
  static void RebuildTree(RectTransform& rect);

  /// Queues the outermost group whose layout depends on the rectangle.
  void Add(RectTransform& rect);
  void Flush();

  void OnPhase(FramePhase phase) override;

 private:
  std::vector<Handle<RectTransform>> waiting;
  std::vector<Handle<RectTransform>> working;
};

}  // namespace tarvil::inline engine
