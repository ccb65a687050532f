/*
 * Turns headings in the world into positions on the screen. The compass shifts its texture by the
 * player's yaw, and the canvas object projects its target through the camera once a frame, after
 * the ordinary updates.
 */
#include "battle/hud/bearings.h"

#include "engine/base/math/math.h"
#include "engine/base/text/format.h"
#include "engine/reflect/reflect.h"

namespace tarvil::battle {

TARVIL_REFLECT(Compass, Component) { TARVIL_FIELDS(compass, player); }
TARVIL_REFLECT(ObjectOnCanvas, Component) { TARVIL_FIELDS(target, target2, uiCamera, text); }

void Compass::OnUpdate() {
  constexpr float kFullTurn = 360;
  // A yaw of 90 shifts the strip by 0.25 of its width; past the edge it relies on the repeat mode
  // set in `OnStart`.
  compass->SetUvRect({{player->GetLocalEulerAngles().y / kFullTurn, 0}, {1, 1}});
}

void ObjectOnCanvas::OnCreate() {
  rectTransform = RectTransform::Of(sceneObject);
  rootCanvas = sceneObject->GetComponentInParent<Canvas>();
  while (const Handle<Canvas> outer = rootCanvas->Outer()) rootCanvas = outer;
}

void ObjectOnCanvas::OnLateUpdate() {
  if (!target || !uiCamera) return;
  const Vector3 eye = uiCamera->sceneObject->GetPosition();
  const Vector3 direction = target->GetPosition() - eye;
  const float turn = HeadingOf(uiCamera->sceneObject->Forward()) - HeadingOf(direction);
  // Turning about the vertical axis keeps the target's distance and height.
  const Vector3 ahead = eye + AngleAxis(turn, kUp) * direction;
  if (target2) target2->SetPosition(ahead);

  const Vector3 seen = uiCamera->WorldToViewportPoint(target->GetPosition());
  // A negative z means behind the camera, where x is mirrored: 0.3 becomes 0.7.
  const Vector2 share{seen.z < 0 ? 1 - seen.x : seen.x, uiCamera->WorldToViewportPoint(ahead).y};
  // The canvas's own units, not pixels: the two differ in any window but the reference one.
  rectTransform->SetAnchoredPosition((share - 0.5f) * RectTransform::Of(rootCanvas->sceneObject)->GetSize());
  if (text) text->SetText(Format("rotateBy = {0}", turn));
}

}  // namespace tarvil::battle
