/*
 * Holds the state of a single setting and passes it to whatever is bound to its events. Calls from
 * code go through `SetEnable` or `SetValue` and do not raise `onModified`; input from the player
 * ends in `OnSwitch` or `OnChangeValue`, which do.
 */
#include "inventory/screens/upgrades/smart_window_items.h"

#include "engine/base/core/log.h"

namespace tarvil::inventory {

TARVIL_REFLECT(SmartWindowItemBase, Component) { TARVIL_FIELDS(interactableItem, enableItem); }
TARVIL_REFLECT(ToggleSmartWindowItem, SmartWindowItemBase) { TARVIL_METHODS(OnPressItems, OnSwitch); }
TARVIL_REFLECT(SliderSmartWindow, SmartWindowItemBase) { TARVIL_FIELDS(slider, minValue, valueItem); }

void SmartWindowItemBase::SetInteractable(bool value) {
  isInteractable = value;
  Publish();
}

void SmartWindowItemBase::SetEnable(bool value) {
  isEnable = value;
  Publish();
}

void SmartWindowItemBase::Publish() const {
  Guarded([this] {
    interactableItem.Invoke(isInteractable);
    enableItem.Invoke(isEnable);
  });
}

void ToggleSmartWindowItem::OnPressItems() {
  Log::Info("OnPressItems");
  OnSwitch(!IsOn());
}

void ToggleSmartWindowItem::OnSwitch(bool state) {
  Log::Info("Press my {}", sceneObject->name);
  if (!IsInteractable()) return;
  SetEnable(state);
  // Comes after `SetEnable`, so a listener already reads the new state.
  onModified();
}

void SliderSmartWindow::OnCreate() { slider->onValueChanged.Subscribe(this, &SliderSmartWindow::OnChangeValue); }

void SliderSmartWindow::SetValues(float minimum, float maximum, float lowerLimit) {
  minValue = lowerLimit;
  slider->SetRange(minimum, maximum);
  // Lifts the current value to the new limit: with a limit of 2, a slider at 0 moves to 2.
  SetValue(GetValue());
}

void SliderSmartWindow::SetValue(float value) {
  // Setting it with a notification would call `OnChangeValue`, which calls this method again.
  slider->SetValueWithoutNotify(std::max(value, minValue));
  valueItem.Invoke(GetValue());
}

void SliderSmartWindow::OnChangeValue() {
  SetValue(GetValue());
  onModified();
}

}  // namespace tarvil::inventory
