/*
 * Turns enabling and disabling into signals: a plain one first, then a flag and its opposite, so
 * that bindings need not negate it.
 */
#include "battle/hud/visible_events.h"

namespace tarvil::battle {

TARVIL_REFLECT(VisibleEvents, Component) {
  TARVIL_FIELDS(onStart, onEnable, onDisable, onVisible, onVisibleInverse);
  TARVIL_METHODS(SetVisible);
}

void VisibleEvents::SetVisible(bool visible) {
  onVisible.Invoke(visible);
  onVisibleInverse.Invoke(!visible);
}

void VisibleEvents::OnEnable() {
  onEnable.Invoke();
  SetVisible(true);
}

void VisibleEvents::OnDisable() {
  onDisable.Invoke();
  SetVisible(false);
}

}  // namespace tarvil::battle
