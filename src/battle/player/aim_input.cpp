/*
 * Turns presses on the aiming area into one held state, and wheel notches into slider movement.
 */
#include "battle/player/aim_input.h"

#include "engine/reflect/reflect.h"

namespace tarvil::battle {

TARVIL_REFLECT(DragFirstPointer, Component) { TARVIL_FIELDS(onPointerCached, onDrag); }
TARVIL_REFLECT(WheelToSlider, Component) { TARVIL_FIELDS(sliders, step); }

void DragFirstPointer::OnPointerDown(const PointerEvent&) {
  // Two fingers down and up again raise true at the first press and false at the last release.
  if (pressCounter++ == 0) onPointerCached.Invoke(true);
}

void DragFirstPointer::OnPointerUp(const PointerEvent&) {
  // A release that comes after OnDisable has reset the count is ignored, so the count stays at
  // zero or above.
  if (pressCounter > 0 && --pressCounter == 0) onPointerCached.Invoke(false);
}

// A hidden area hears of no release.
void DragFirstPointer::OnDisable() {
  if (std::exchange(pressCounter, 0) > 0) onPointerCached.Invoke(false);
}

void WheelToSlider::OnWheel(const PointerEvent& event) {
  for (const Handle<Slider>& slider : sliders) {
    if (slider->IsActiveAndEnabled()) slider->SetNormalizedValue(slider->GetNormalizedValue() + event.wheel.y * step);
  }
}

}  // namespace tarvil::battle
