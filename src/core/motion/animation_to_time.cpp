/*
 * Turns a time into something visible: an animator's pose, an opacity, or the same time for a
 * whole list of animations. Values reach `ChangeValue` through `ITime::SetTime`, which clamps them
 * and may mirror them first. Only the animator's class remembers its value, and shows it again on
 * start and on each later enabling.
 */
#include "core/motion/animation_to_time.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"

namespace tarvil::inline core {
TARVIL_REFLECT(AnimationToTime, ChangeValueToTime) { TARVIL_FIELDS(animationName, animator, saveValue); }
TARVIL_REFLECT(AnimationToTimeChangeScale, ChangeValueToTime) { TARVIL_FIELDS(root, startScale, endEndScale); }
TARVIL_REFLECT(AnimationToTimeChangeCanvasGroup, ChangeValueToTime) {
  TARVIL_FIELDS(canvasGroup, startAlpha, endAlpha);
}
TARVIL_REFLECT(AnimationToTimeChangeImageAlpha, ChangeValueToTime) { TARVIL_FIELDS(image, startAlpha, endAlpha); }
TARVIL_REFLECT(AnimationToTimeChangeImageColor, ChangeValueToTime) { TARVIL_FIELDS(image, startColor, endColor); }
TARVIL_REFLECT(AnimationToTimeFloat, ChangeValueToTime) { TARVIL_FIELDS(start, end, floatTweenCallback); }
TARVIL_REFLECT(AnimationToTimeMassive, ChangeValueToTime) { TARVIL_FIELDS(anumations); }

void AnimationToTime::OnCreate() {
  // At speed 0 the animator does not advance by itself, so the pose stays where `ChangeValue` puts
  // it.
  if (animator) animator->speed = 0;
}

void AnimationToTime::OnStart() {
  isStart = true;
  ChangeValue(saveValue);
}

void AnimationToTime::OnEnable() {
  if (isStart) ChangeValue(saveValue);
}

void AnimationToTime::ChangeValue(float value) {
  // Stored before the check below, so a time set while hidden is shown by the next `OnEnable`. A
  // value of 1 is held as 0.99.
  saveValue = Clamp(value, 0, kLastClipTime);
  if (!animator || !animator->sceneObject->IsActiveInHierarchy()) return;
  animator->Play(animationName, saveValue);
  animator->Update(0);
}

void AnimationToTimeChangeCanvasGroup::ChangeValue(float value) {
  canvasGroup->SetAlpha(LerpUnclamped(startAlpha, endAlpha, value));
}

void AnimationToTimeChangeImageAlpha::ChangeValue(float value) {
  image->SetAlpha(LerpUnclamped(startAlpha, endAlpha, value));
}

void AnimationToTimeMassive::ChangeValue(float value) {
  for (const Handle<ITime>& animation : anumations) animation->SetTime(value);
}

}  // namespace tarvil::inline core
