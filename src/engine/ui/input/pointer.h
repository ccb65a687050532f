#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

// An event goes to the nearest object, from the one that was hit upwards, with an enabled component that implements
// the interface; every such component of that object gets it. Something must catch the pointer there: an `Image`, a
// control or a `HitArea`.

namespace tarvil::inline engine {

/// The state of one finger, or of the mouse. Positions are window pixels, y up.
struct PointerEvent {
  static constexpr int kMouse = -1;
  /// A key that stands in for a finger has this id or a lower one.
  static constexpr int kFirstKey = -100;

  int pointerId = kMouse;
  Vector2 position{0};
  /// Since the last event of this pointer.
  Vector2 delta{0};
  Vector2 pressPosition{0};
  /// In notches; y is positive away from the player.
  Vector2 wheel{0};
  bool dragging = false;
  /// What was hit when the press began, and what is under the pointer now.
  Handle<SceneObject> pressed;
  Handle<SceneObject> hovered;
};

class IPressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Wherever the pointer is by then; also when another object takes the press over as a drag.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// After `OnPointerUp`, when it was released on the same object.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~IPressHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  /// At the press, which may or may not become a drag.
  virtual void OnDragPossible(const PointerEvent& /*event*/) {}
  /// False starts the drag at the first motion.
  virtual bool UsesDragThreshold() const { return true; }

 protected:
  ~IDragHandler() = default;
};

class IHoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}

 protected:
  ~IHoverHandler() = default;
};

class IWheelHandler {
 public:
  virtual void OnWheel(const PointerEvent& event) = 0;

 protected:
  ~IWheelHandler() = default;
};

struct KeyModifiers {
  bool shift = false;
  bool control = false;
};

/// What has the keyboard, through `InputSystem::SetFocus`.
class IKeyboardHandler {
 public:
  /// The name is in lower case.
  virtual void OnKey(std::string_view key, KeyModifiers modifiers) = 0;
  virtual void OnTextTyped(std::string_view typed) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~IKeyboardHandler() = default;
};

}  // namespace tarvil::inline engine
