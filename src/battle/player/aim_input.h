#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/input/pointer.h"

namespace tarvil::battle {

/// The aiming area: passes on every drag, and tells whether any finger is down.
class DragFirstPointer : public Component, public IPressHandler, public IDragHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { onDrag.Invoke(event.delta); }
  bool UsesDragThreshold() const override { return false; }

  SignalBool onPointerCached;
  SignalVector2 onDrag;

 private:
  void OnDisable() override;

  int pressCounter = 0;
};

/// Lets the mouse wheel, anywhere over its object, move whichever of the sliders is showing.
class WheelToSlider : public Component, public IWheelHandler {
 public:
  void OnWheel(const PointerEvent& event) override;

  List<Handle<Slider>> sliders;
  /// The share of the range for one notch.
  float step = 0.125f;
};

}  // namespace tarvil::battle
