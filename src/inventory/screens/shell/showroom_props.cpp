/*
 * Moves and covers small scene parts: a splash for screen changes, a camera that glides to a
 * target, and triggers for the rifle row. The camera's setters store a target, and also jump there
 * when forced; OnUpdate closes the remaining distance frame by frame.
 */
#include "inventory/screens/shell/showroom_props.h"

#include "engine/async/time.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inventory {

TARVIL_REFLECT(ArmoryAnimation, Component) {
  TARVIL_FIELDS(splash, loaderAnimation);
  TARVIL_METHODS(StartWeapon, StartClothes, StartHelmet, StartBattle);
}
TARVIL_REFLECT(InventoryCameraAnimator, Component) {
  TARVIL_FIELDS(moveSpeed, rotateSpeed, cameraRotateRoot);
  TARVIL_METHODS(SetFocusThingInfo, SetRotateTo);
  type.Defaults("SetFocusThingInfo", false);
  type.Defaults("SetRotateTo", false);
}
TARVIL_REFLECT(MoveWeaponsMenu, Component) {
  TARVIL_FIELDS(move);
  TARVIL_METHODS(RTap, LTap);
}

void ArmoryAnimation::ShowSplash() {
  splash->Show();
  loaderAnimation->StartFlip();
}

void InventoryCameraAnimator::SetFocusThingInfo(Handle<SceneObject> focus, bool isForce) {
  // Copies the position, so a focus that moves later is not followed.
  moveTo = focus->GetPosition();
  if (isForce) sceneObject->SetPosition(*moveTo);
}

void InventoryCameraAnimator::SetRotateTo(Vector3 eulerAngles, bool isForce) {
  rotateTo = eulerAngles;
  if (isForce && cameraRotateRoot) cameraRotateRoot->SetEulerAngles(eulerAngles);
}

void InventoryCameraAnimator::OnUpdate() {
  if (moveTo) sceneObject->SetPosition(MoveTowards(sceneObject->GetPosition(), *moveTo, moveSpeed * Time::Delta()));
  if (!rotateTo || !cameraRotateRoot) return;
  // Covers a share of what is left: with rotateSpeed 5 and a frame of 0.02 s that is 0.1, so 90
  // degrees shrink to 81, then to about 73.
  cameraRotateRoot->SetRotation(
      Lerp(cameraRotateRoot->GetRotation(), FromEuler(*rotateTo), rotateSpeed * Time::Delta()));
}

}  // namespace tarvil::inventory
