/*
 * Swings the object towards a fixed local rotation along a curve, one step a frame.
 */
#include "battle/player/recoil_control.h"

#include "engine/async/waits.h"
#include "engine/reflect/reflect.h"

namespace tarvil::battle {

TARVIL_REFLECT(RecoilControl, Component) { TARVIL_FIELDS(maxAngle, animationCurve, onStart, onComplete); }

void RecoilControl::StartRecoil(float force, float duration) {
  kick.Stop();
  // A duration of zero or less only stops the running kick, which also keeps Kick() from dividing
  // by zero.
  if (duration > 0) kick = Kick(AngleAxis(maxAngle * force, kRight), duration);
}

Routine RecoilControl::Kick(Quaternion target, float duration) {
  onStart.Invoke();
  const Quaternion base = sceneObject->GetLocalRotation();
  // Capping elapsed makes the last step land exactly on the curve's end.
  for (float elapsed = 0;; elapsed = std::min(duration, elapsed + Time::Delta())) {
    sceneObject->SetLocalRotation(Slerp(base, target, animationCurve.Evaluate(elapsed / duration)));
    if (elapsed >= duration) break;
    co_await NextFrame();
  }
  onComplete.Invoke();
}

}  // namespace tarvil::battle
