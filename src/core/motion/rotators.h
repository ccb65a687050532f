#pragma once

#include "engine/scene/component.h"

namespace tarvil::inline core {

/// Keeps its object turned one way in the world, whatever its parents do.
class FixingGlobalRotate : public Component {
 public:
  Vector3 rotate;

 private:
  void OnUpdate() override { sceneObject->SetEulerAngles(rotate); }
};

/// Spins its object clockwise.
class Rotatator : public Component {
 public:
  /// Degrees a second.
  float speed = 0;

 private:
  void OnUpdate() override;
};

}  // namespace tarvil::inline core
