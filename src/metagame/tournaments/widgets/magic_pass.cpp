/*
 * Collects pointer movement into letters during a drag and compares the resulting string with
 * magicPass when the drag ends.
 */
#include "metagame/tournaments/widgets/magic_pass.h"

namespace tarvil::metagame {

TARVIL_REFLECT(MagicPass, Component) {
  TARVIL_FIELDS(threshold, magicPass, OnPass);
  TARVIL_METHODS(ApplyPass);
}

void MagicPass::OnBeginDrag(const PointerEvent& /*event*/) {
  moveAccumulator = Vector2(0);
  currentPass.clear();
}

void MagicPass::OnDrag(const PointerEvent& event) {
  moveAccumulator += event.delta;
  if (glm::length(moveAccumulator) < threshold) return;
  // The whole sum is dropped with each letter: at threshold 10, two moves of 6 to the right give
  // one r and leave 0, not 2.
  const char letter = GetDirection(std::exchange(moveAccumulator, Vector2(0)));
  if (!currentPass.ends_with(letter)) currentPass += letter;
}

void MagicPass::ApplyPass(const String& code) {
  if (code == magicPass) OnPass.Invoke();
}

char MagicPass::GetDirection(Vector2 move) {
  if (std::abs(move.x) > std::abs(move.y)) return move.x > 0 ? 'r' : 'l';
  return move.y > std::abs(move.x) ? 'u' : 'd';
}

}  // namespace tarvil::metagame
