/*
 * Finds where a world target lies on the canvas as the camera sees it, then places, turns and
 * scales the marker to suit. In each late update the target's offset from the middle is split into
 * a distance and a direction: the distance decides the radius and the size, the direction the
 * angle. A target out of view gets an offset at or beyond a side edge, made up from the turn
 * towards it.
 */
#include "battle/aids/target_direction_ui.h"

#include "engine/base/math/math.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/world.h"
#include "ui/bindings/forward.h"

namespace tarvil::battle {

TARVIL_REFLECT(TargetDirectionUI, Component) {
  TARVIL_FIELDS(target, uiCamera, rootCanvas, playerControl, minDistance, maxDistance, divideDistance, minScaleDistance,
                maxScaleDistance, fixedOnMathDistance, addRotation, onTargetOutOfRadiusChanged, onTargetLost,
                onScaleChange);
  TARVIL_METHODS(UpdateState);
}

void TargetDirectionUI::OnCreate() {
  rectTransform = RectTransform::Of(sceneObject);
  ui::Forward(targetOutOfRadius, this, onTargetOutOfRadiusChanged);
}

void TargetDirectionUI::OnEnable() {
  if (!rootCanvas) rootCanvas = sceneObject->GetComponentInParent<Canvas>();
  if (!playerControl) playerControl = World::Current().FindComponent<MouseLook>();
}

float TargetDirectionUI::NormalizeAngle(float angle) const {
  if (playerControl) angle -= playerControl->zeroAngle;
  // One full turn is added or taken off, so 350 becomes -10. That is enough as long as the
  // difference lies within -540..540.
  if (angle > 180) angle -= 360;
  return angle < -180 ? angle + 360 : angle;
}

void TargetDirectionUI::UpdateState() {
  // The marker stays where it was; what becomes of it is up to the listeners.
  if (!target) return onTargetLost.Invoke();
  if (!uiCamera || !rootCanvas) return;
  const Vector2 offset = OffsetOfTarget();
  const float distance = glm::length(offset);
  const float direction = std::atan2(offset.y, offset.x);
  targetOutOfRadius.Set(distance > minDistance);
  if (maxDistance != minDistance) ScaleFor(distance);
  rectTransform->SetAnchoredPosition(RadiusFor(distance) * Vector2(std::cos(direction), std::sin(direction)));
  sceneObject->SetLocalEulerAngles({0, 0, glm::degrees(direction) + addRotation});
}

Vector2 TargetDirectionUI::OffsetOfTarget() const {
  const Vector3 eye = uiCamera->sceneObject->GetPosition();
  const Vector3 toTarget = target->GetPosition() - eye;
  // Both headings are measured from the level's centre, so the turn runs through the front and not
  // across the back: from 170 to -170 it is -340, not 20.
  const float turn = NormalizeAngle(HeadingOf(toTarget)) - NormalizeAngle(HeadingOf(uiCamera->sceneObject->Forward()));

  // The height is that which the target would have if the player turned to it.
  const float y = uiCamera->WorldToViewportPoint(eye + AngleAxis(-turn, kUp) * toTarget).y;
  const Vector3 seen = uiCamera->WorldToViewportPoint(target->GetPosition());
  float x = seen.x;
  if (x > 1 || x < 0 || seen.z < 0) {
    // With a field of view of 60, a turn of 90 gives (90 - 60) / 60 * 0.5 = 0.25, so x becomes
    // 1.25. A turn smaller than the field of view gives 0, the edge itself.
    const float beyondEdge = std::max(0.0f, (std::abs(turn) - uiCamera->fieldOfView) / uiCamera->fieldOfView * 0.5f);
    x = turn > 0 ? 1 + beyondEdge : -beyondEdge;
  }
  // Moves the origin to the middle and converts to canvas units: on a canvas 800 wide, an x of
  // 1.25 gives 600.
  return (Vector2(x, y) - 0.5f) * RectTransform::Of(rootCanvas->sceneObject)->GetSize();
}

void TargetDirectionUI::ScaleFor(float distance) {
  const float scale = InverseLerp(minScaleDistance, maxScaleDistance, distance);
  sceneObject->SetLocalScale(Vector3(scale));
  onScaleChange.Invoke(scale);
}

float TargetDirectionUI::RadiusFor(float distance) const {
  const float radius = fixedOnMathDistance ? maxDistance : std::min(distance, maxDistance);
  if (distance < minDistance || distance > divideDistance) return radius;
  // With `minDistance` 50, `divideDistance` 150 and `maxDistance` 100, a target at 100 is halfway
  // and its marker sits at 75; at 150 it reaches 100.
  return Lerp(minDistance, radius, InverseLerp(minDistance, divideDistance, distance));
}

}  // namespace tarvil::battle
