#pragma once

#include "content/models/human_switch_animation_controller.h"
#include "engine/base/math/geometry.h"
#include "engine/scene/component.h"

namespace tarvil::battle {

/// A place in a location where another participant stands.
class PlayerSpawnPoint : public Component {
 public:
  /// The least and greatest angles of the figure's glances, sideways and up and down.
  Vector2 rangeX;
  Vector2 rangeY;
  content::HumanAnimationControllerType setState = content::HumanAnimationControllerType::Idle;
};

class EnemySpawnPoint : public PlayerSpawnPoint {
 public:
  /// The room that a figure takes here, for whoever lays a location out.
  Bounds GetOutline() const;

  /// The server's name for the point.
  String idPoint;
  int32_t tier = 0;
  int32_t sector = 0;
};

class FriendSpawnPoint : public PlayerSpawnPoint {};

/// Where the shots of those who cannot be seen come from: its object and all below it.
class OutOfPlayerShootPoints : public Component {
 public:
  List<Handle<SceneObject>> points;

 private:
  void OnCreate() override { Collect(sceneObject); }
  void Collect(const Handle<SceneObject>& object);
};

}  // namespace tarvil::battle
