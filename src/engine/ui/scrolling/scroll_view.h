#pragma once

#include <cstdint>

#include "engine/scene/signal.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/pointer.h"

namespace tarvil::inline engine {

/// What happens at the ends of the content: it springs back, it stops, or there are no ends.
enum class ScrollMovement : int32_t { Elastic, Clamped, Free };

/// Moves its content inside the content's parent, the viewport, by dragging, flinging and the wheel.
class ScrollView : public HitArea, public IDragHandler, public IWheelHandler {
 public:
  Handle<RectTransform> GetViewport() const { return content->GetParentRect(); }

  /// Canvas units a second.
  Vector2 GetVelocity() const { return velocity; }
  void SetVelocity(Vector2 value) { velocity = value; }
  void StopMovement() { velocity = {}; }
  bool IsDragging() const { return dragPointer.has_value(); }

  /// (0, 0) shows the lower left corner of the content, (1, 1) the upper right.
  Vector2 GetNormalizedPosition() const;
  void SetNormalizedPosition(Vector2 value);
  float GetHorizontalPosition() const { return GetNormalizedPosition().x; }
  float GetVerticalPosition() const { return GetNormalizedPosition().y; }
  void SetHorizontalPosition(float value) { SetPositionAlong(kHorizontal, value); }
  void SetVerticalPosition(float value) { SetPositionAlong(kVertical, value); }
  void ScrollToTop() { SetVerticalPosition(1); }
  void ScrollToBottom() { SetVerticalPosition(0); }
  /// Moves no further than it takes to show that object of the content.
  void ScrollTo(Handle<SceneObject> object);
  /// Moves the content without disturbing a drag or a fling.
  void Shift(Vector2 offset);
  /// A finger or the wheel moves it only while its canvas group lets it be used, as it does for controls: a strip
  /// whose middle child is the choice would otherwise change a choice that is only shown.
  bool AcceptsInput() const;

  void OnDragPossible(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  Handle<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  bool inertia = true;
  /// The share of its speed that a fling keeps after a second.
  float decelerationRate = 0.135f;
  /// About how many seconds it takes to spring back.
  float elasticity = 0.1f;
  /// Canvas units to a notch of the wheel.
  float wheelStep = 64;
  /// Anchored along its parent to show the part in view; hidden while everything is.
  Handle<RectTransform> thumb;
  /// The normalised position, in each frame in which it or the content's size changed.
  SignalVector2 onValueChanged;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
  Rect ContentBounds() const;
  /// The move that would bring the content back between its ends, after it has moved by `shift`.
  Vector2 Correction(Vector2 shift = {}) const;
  void MoveBy(Vector2 offset);
  void SetPositionAlong(Axis axis, float value);
  void Coast(float seconds);
  void ShowThumb();

  Vector2 velocity{0};
  std::optional<int> dragPointer;
  Vector2 dragStartPointer{0};
  Vector2 dragStartContent{0};
  Vector2 lastPosition{0};
  Rect lastBounds;
  Rect lastView;
};

}  // namespace tarvil::inline engine
