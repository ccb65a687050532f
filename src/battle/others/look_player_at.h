#pragma once

#include "engine/animation/animator.h"

namespace tarvil::battle {

/// Keeps a figure facing its target, and lets its aim wander within the ranges.
class LookPlayerAt : public Component {
 public:
  bool isInit = false;
  /// The local player's position unless set.
  Handle<SceneObject> target;
  /// The animator of its own object unless set.
  Handle<Animator> animator;
  /// How quickly it turns to the target.
  float speedY = 1;
  Vector2 rangeX;
  Vector2 rangeY;
  /// It is time to draw a new drift.
  bool onmove = false;

  // The present angles, what they were when the drift was drawn, and the drift.
  float angleXspeed = 0;
  float angleYspeed = 0;
  float oldvalueX = 0;
  float oldvalueY = 0;
  float newvalueX = 0;
  float newvalueY = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void FaceTarget();
  void Wander();
  Routine RandomLook();
};

}  // namespace tarvil::battle
