#pragma once

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/scrolling/scroll_view.h"

namespace tarvil::ui {

/// Pulls one child of the scroll view on its object onto a marker: the child that was under the marker when a drag
/// ended, or the one that code chooses.
class ScrollerSnap : public Component, public IDragHandler {
 public:
  enum class Direction : int32_t { Horizontal, Vertical };

  Direction direction = Direction::Horizontal;
  Handle<RectTransform> selector;
  /// Raised with the child as soon as it is chosen.
  SignalTransform OnSelect;
  /// Raised once after a drag, when the view has slowed down and the pull begins.
  SignalTransform OnSelectAfteAnimation;

  void OnSetFocusToTab(Handle<SceneObject> press);
  /// Jumps there, and does not raise `OnSelect`.
  void OnSetFocusToTabForce(Handle<SceneObject> item);
  // These go round at the ends, and do nothing while no child is chosen.
  void OnNext();
  void OnPrevious();

  /// The child under the marker, if any.
  Handle<RectTransform> FindClosest() const;
  /// The content's place in the world when the chosen child is on the marker.
  Vector3 CalcTargetPoint() const;

  void OnBeginDrag(const PointerEvent&) override { pointerDown = true; }
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { pointerDown = false; }

  Handle<ScrollView> View() const { return GetComponent<ScrollView>(); }
  Handle<SceneObject> Content() const { return View()->content->sceneObject; }
  void PlaceContent(Vector3 position) const;

  Handle<SceneObject> selectMove;
  bool isWaitAnimation = false;
  bool pointerDown = false;
};

/// Enlarges the child that a `ScrollerSnap` on the same object has chosen. Bind its methods to that one's signals.
class ScaleAfterFocus : public Component {
 public:
  /// Puts every child back to its own size.
  void SetFocus(Handle<SceneObject> focus);
  void SetFocusAfterAnimation(Handle<SceneObject> focus);
};

/// A scroll view that only code moves.
class ScrollRectNoScroll : public ScrollView {
 public:
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent&) override {}
  void OnWheel(const PointerEvent&) override {}
};

}  // namespace tarvil::ui
