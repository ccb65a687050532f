#pragma once

#include "engine/scene/component.h"

namespace tarvil::battle {

/// A component that reacts to the local player's shots at the colliders on or below its object.
class IShotTarget {
 public:
  virtual ~IShotTarget() = default;
  virtual void Hit() = 0;
};

enum class PlayerBodyType { body, head };

/// Tells which part of a participant the collider on its object is.
class PlayerBodyTypeComponent : public Component {
 public:
  PlayerBodyType bodyType = PlayerBodyType::body;
};

}  // namespace tarvil::battle
