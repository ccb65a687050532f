#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/signal.h"

namespace tarvil::inline engine {

/// Moves its object at each fixed step, and never through a collider, however fast it is: it slides along what it
/// meets, and pushes nothing. Its shape is the box, sphere or capsule on its object, or else a point.
class Rigidbody : public Component {
 public:
  /// In the world's space. Hiding the object brings it to rest.
  Vector3 velocity;
  bool useGravity = false;
  LayerMask collidesWith = Physics::kDefaultLayers;
  /// When it meets something that it did not touch in the step before.
  Signal<RaycastHit> onCollision;

 private:
  void OnFixedUpdate() override;
  void OnDisable() override;

  /// Moves for that long, or up to the first thing in its way, and takes the time used off `seconds`.
  std::optional<RaycastHit> Travel(float& seconds);

  Handle<Collider> touching;
};

}  // namespace tarvil::inline engine
