#pragma once

#include "engine/render/effects/line_renderer.h"
#include "engine/scene/component.h"

namespace tarvil::battle {

/// A pooled tracer. Whoever launches it sets its rigid body's velocity; it is gone at the first thing that it meets.
class Bullet : public Component {
 public:
  /// In seconds.
  float lifeTime = 3;

 private:
  void OnCreate() override;
  void OnEnable() override { Expire(); }
  Routine Expire();
};

/// Draws the line on its object along the last stretch of a tracer's way, so that it never reaches behind the muzzle.
class BulletTrail : public Component {
 public:
  float length = 8;

 private:
  void OnCreate() override;
  void OnEnable() override { origin.reset(); }
  void OnLateUpdate() override;

  Handle<LineRenderer> line;
  std::optional<Vector3> origin;
};

/// A bullet hole. It prints only on the surface that it is aimed at, and is destroyed a few seconds later.
class BulletProjector : public Component {
 public:
  /// Half the depth of the slab around that surface.
  float distanceTolerance = 0.05f;

 private:
  void OnStart() override;
};

}  // namespace tarvil::battle
