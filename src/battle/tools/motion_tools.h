#pragma once

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"

namespace tarvil::battle {

/// Turns the main camera as the first finger moves.
class CamTestRotate : public Component {
 public:
  /// Degrees for a pixel.
  float sensitivity = 10;
  /// The limit of both angles.
  float maxYAngle = 80;
  /// The yaw and the pitch.
  Vector2 currentRotation;

 private:
  void OnUpdate() override;

  std::optional<Vector2> lastTouch;
};

/// Sways its object in a figure of eight, the less the more accurate the player's rifle is.
class lemniscateofBernoulli : public Component {
 public:
  float scaleFactor = 400;
  /// In degrees. The player's accuracy sets it, once that is known.
  float scale = 0;

 private:
  void OnUpdate() override;
  void TakeAccuracy();

  float time = 0;
  bool turne = false;
};

/// Scrolls the texture of a vehicle's track while the animator above it is in one of its driving states.
class LGT_trackMove : public Component {
 public:
  /// In thousandths of the texture for each frame.
  float scrollSpeed = 30;
  float offset = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Handle<Renderer> renderer;
  Handle<Animator> animator;
};

}  // namespace tarvil::battle
