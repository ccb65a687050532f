/*
 * Counts presses and tracks hovering from pointer events, and turns both into a tint that `Affect`
 * multiplies into the inherited state.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/canvas/canvas_system.h"

namespace tarvil::inline engine {
namespace {

constexpr Color kHoveredTint{1.14f, 1.14f, 1.14f, 1};
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr Color kDisabledTint{0.85f, 0.85f, 0.85f, 0.45f};

}  // namespace

TARVIL_REFLECT(Control, HitArea) {
  TARVIL_FIELDS(interactable, feedback);
  TARVIL_METHODS(SetInteractable);
}

bool Control::AcceptsInput() const {
  return interactable && IsActiveAndEnabled() && CanvasSystem::InheritedBy(*sceneObject).interactable;
}

void Control::Affect(Inherited& state) const {
  if (!feedback) return;
  // Disabled wins over pressed, and pressed over hovered.
  if (!interactable || !state.interactable) {
    state.tint = state.tint * kDisabledTint;
  } else if (IsPressed() || isHovered) {
    state.tint = state.tint * (IsPressed() ? kPressedTint : kHoveredTint);
  }
}

void Control::OnPointerDown(const PointerEvent&) {
  if (AcceptsInput()) ++presses;
}

// Releases count even when input is refused. The floor of 0 covers a release whose press was
// refused or cleared by `OnDisable`.
void Control::OnPointerUp(const PointerEvent&) { presses = std::max(presses - 1, 0); }

void Control::OnDisable() {
  HitArea::OnDisable();
  presses = 0;
  isHovered = false;
}

}  // namespace tarvil::inline engine
