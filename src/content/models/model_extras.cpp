/*
 * Plays a soldier's action at random intervals, and copies an object's local position, rotation
 * and scale to a record and back. The countdown is drawn once on creation and again after it runs
 * out. The two copy methods mirror each other, so a record that was taken earlier restores the
 * object under the same parent.
 */
#include "content/models/model_extras.h"

#include "engine/base/math/random.h"
#include "engine/reflect/reflect.h"

namespace tarvil::content {

TARVIL_REFLECT(AssetBundlePlayActionAnimation, Component) {
  TARVIL_FIELDS(model, nameAction, randomRange);
  TARVIL_METHODS(PlayAnimation);
}
TARVIL_REFLECT(AssetBundlePositionAndScale::PositionAndScale) {
  TARVIL_FIELDS(localPosition, localRotation, localScale);
}
TARVIL_REFLECT(AssetBundlePositionAndScale, Component) {
  TARVIL_FIELDS(typeModel, positionAndScaleToMan);
  TARVIL_METHODS(GetDataFromTranformMan, ResetPosition);
}
TARVIL_REFLECT(InventoryAdjustmentRotate, Component) { TARVIL_FIELDS(rotateCorrect); }
TARVIL_REFLECT(ControllersCollection, Component) { TARVIL_FIELDS(controllers); }
TARVIL_REFLECT(AssetTemplateReferences, Component) { TARVIL_FIELDS(objects); }
TARVIL_REFLECT(AssetSceneBackgrounds, Component) { TARVIL_FIELDS(sceneImages); }

void AssetBundlePlayActionAnimation::OnUpdate() {
  currentTime -= Time::Delta();
  // With a draw of 7, the action plays in the first frame by which 7 seconds have passed. Any
  // overrun is dropped, as the new draw replaces what is left.
  if (currentTime > 0) return;
  DrawTime();
  PlayAnimation();
}

void AssetBundlePlayActionAnimation::DrawTime() { currentTime = Random::Range(randomRange.x, randomRange.y); }

void AssetBundlePlayActionAnimation::PlayAnimation() {
  // A soldier may have no animator even when `model` is set, because the base class gives none.
  if (const Handle<Animator> animator = model ? model->GetAnimator() : nullptr) animator->SetBool(nameAction, true);
}

void AssetBundlePositionAndScale::GetDataFromTranform(PositionAndScale& positionAndScale) const {
  // The values fill the struct in the order of its fields. All three are vectors, so a changed
  // order would still compile.
  positionAndScale = {sceneObject->GetLocalPosition(), sceneObject->GetLocalEulerAngles(),
                      sceneObject->GetLocalScale()};
}

void AssetBundlePositionAndScale::GetDataFromPositionAndScale(const PositionAndScale& positionAndScale) {
  sceneObject->SetLocalPosition(positionAndScale.localPosition);
  sceneObject->SetLocalEulerAngles(positionAndScale.localRotation);
  sceneObject->SetLocalScale(positionAndScale.localScale);
}

}  // namespace tarvil::content
