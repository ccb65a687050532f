/*
 * Turns pointer events into signals by comparing the pressed state before and after the base
 * handler. A second pointer on a held button therefore raises nothing.
 */
#include "engine/ui/controls/button.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(Button, Control) {
  TARVIL_FIELDS(onClick, onDown, onUp);
  TARVIL_METHODS(Click);
}

void Button::Click() {
  if (AcceptsInput()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent& event) {
  const bool wasPressed = IsPressed();
  Control::OnPointerDown(event);
  if (IsPressed() && !wasPressed) onDown.Invoke();
}

void Button::OnPointerUp(const PointerEvent& event) {
  const bool wasPressed = IsPressed();
  Control::OnPointerUp(event);
  if (wasPressed && !IsPressed()) onUp.Invoke();
}

void Button::OnDisable() {
  const bool wasPressed = IsPressed();
  Control::OnDisable();
  // The base has just cleared the presses, so a held button still gets its `onUp`.
  if (wasPressed) onUp.Invoke();
}

}  // namespace tarvil::inline engine
