/*
 * Flips a switch on a click and keeps the toggles of a group exclusive. A change is stored first
 * and then shown; next the rest of the group is switched off, and after that the toggle's own
 * listeners hear of it. Toggles enter a group's list through SetGroup, called directly or by
 * JoinParentGroup when the parent has a group.
 */
#include "engine/ui/controls/toggle.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(Toggle, Control) {
  TARVIL_FIELDS(whenOn, whenOff, onValueChanged);
  TARVIL_STORED_PROPERTIES(On, Group);
  TARVIL_METHODS(SetOn, SetOnWithoutNotify);
}

TARVIL_REFLECT(ToggleGroup, Component) {
  TARVIL_FIELDS(allowSwitchOff, onSelected);
  TARVIL_METHODS(SetAllOff);
}

void Toggle::SetGroup(Handle<ToggleGroup> value) {
  if (group) std::erase(group->toggles, this);
  group = std::move(value);
  if (group) group->toggles.emplace_back(this);
}

void Toggle::JoinParentGroup() {
  const auto parent = sceneObject->GetParent();
  if (!group && parent) SetGroup(parent->GetComponent<ToggleGroup>());
}

void Toggle::OnEnable() {
  Control::OnEnable();
  JoinParentGroup();
  ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (AcceptsInput() && !(on && group && !group->allowSwitchOff)) SetOn(!on);
}

void Toggle::Set(bool value, Notify notify) {
  // Outside a scene the state is stored and nothing else happens; OnEnable shows it later.
  if (!Change(on, value) || !IsInScene()) return;
  ShowState();
  JoinParentGroup();
  if (on && group) group->SwitchOffOthers(this, notify);
  // Listeners of the toggles just switched off may have destroyed this one.
  if (notify == Notify::No || IsDestroyed()) return;
  onValueChanged.Invoke(value);
  if (value && group && sceneObject) group->onSelected.Invoke(sceneObject->GetSiblingIndex());
}

void Toggle::ShowState() {
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

void ToggleGroup::SetAllOff() { SwitchOffOthers(nullptr, Notify::Yes); }

void ToggleGroup::SwitchOffOthers(const Toggle* kept, Notify notify) {
  std::erase(toggles, nullptr);
  // Loops over a copy, because listeners called on the way may add toggles to the group or take
  // them out.
  for (const auto& toggle : std::vector(toggles)) {
    if (toggle && toggle.Get() != kept) toggle->Set(false, notify);
  }
}

}  // namespace tarvil::inline engine
