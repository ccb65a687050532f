#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "ui/widgets/loader_animation.h"

// Small moving parts for a scene that shows equipment.

namespace tarvil::inventory {

/// Covers the way to another screen with a splash and its spinner.
class ArmoryAnimation : public Component {
 public:
  void StartWeapon() { splash->Hide(); }
  void StartClothes() { ShowSplash(); }
  void StartHelmet() { ShowSplash(); }
  void StartBattle() { ShowSplash(); }

  Handle<SceneObject> splash;
  Handle<ui::LoaderAnimation> loaderAnimation;

 private:
  void ShowSplash();
};

/// Glides its object to a place at an even speed, and eases a root into a rotation.
class InventoryCameraAnimator : public Component {
 public:
  void SetFocusThingInfo(Handle<SceneObject> focus, bool isForce);
  void SetRotateTo(Vector3 eulerAngles, bool isForce);

  float moveSpeed = 0;
  float rotateSpeed = 0;
  /// May be unset.
  Handle<SceneObject> cameraRotateRoot;

 private:
  void OnUpdate() override;

  std::optional<Vector3> moveTo;
  std::optional<Vector3> rotateTo;
};

/// Has an animator move a row of rifles one place along.
class MoveWeaponsMenu : public Component {
 public:
  void RTap() { move->SetTrigger("R"); }
  void LTap() { move->SetTrigger("L"); }

  Handle<Animator> move;
};

}  // namespace tarvil::inventory
