#pragma once

#include "engine/scene/component.h"

namespace tarvil::battle {

/// A location's anchor: where the player stands, and how far the view may turn from its centre.
class WorldObj : public Component {
 public:
  float GetRotXMin() const { return rangeX.x; }
  float GetRotXMax() const { return rangeX.y; }
  float GetRotYMin() const { return rangeY.x; }
  float GetRotYMax() const { return rangeY.y; }

  /// The firing position.
  Handle<SceneObject> spawnGG;
  Handle<SceneObject> center;
  /// The limits of the yaw and of the pitch, in degrees.
  Vector2 rangeX{-45, 45};
  Vector2 rangeY{-100, 100};
  int32_t sectorsCount = 6;
  int32_t tiersCount = 3;
  int32_t maxDistance = 100;
};

}  // namespace tarvil::battle
