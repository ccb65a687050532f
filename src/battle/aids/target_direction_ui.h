#pragma once

#include "battle/player/mouse_look.h"
#include "engine/scene/signal.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"

namespace tarvil::battle {

/// A marker that points from the middle of the screen towards something in the world, also when that is behind the
/// player. Distances are canvas units from the middle.
class TargetDirectionUI : public Component {
 public:
  void UpdateState();
  /// A heading as the turn from the level's centre, in -180..180.
  float NormalizeAngle(float angle) const;

  Handle<SceneObject> target;
  Handle<Camera> uiCamera;
  // These two are looked for unless set.
  Handle<Canvas> rootCanvas;
  Handle<MouseLook> playerControl;

  /// A target nearer than this counts as being in the middle.
  float minDistance = 0;
  /// The marker goes no farther out.
  float maxDistance = 0;
  /// From `minDistance` to here the marker eases out to its place.
  float divideDistance = 0;
  /// It grows from nothing to its full size between these two.
  float minScaleDistance = 0;
  float maxScaleDistance = 0;
  /// It stays at `maxDistance` for a nearer target too.
  bool fixedOnMathDistance = false;
  /// In degrees; 0 suits a picture that points right.
  float addRotation = 0;

  SignalBool onTargetOutOfRadiusChanged;
  /// In every frame without a target.
  Signal<> onTargetLost;
  SignalFloat onScaleChange;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override { UpdateState(); }

  Vector2 OffsetOfTarget() const;
  void ScaleFor(float distance);
  float RadiusFor(float distance) const;

  Handle<RectTransform> rectTransform;
  Observable<bool> targetOutOfRadius;
};

}  // namespace tarvil::battle
