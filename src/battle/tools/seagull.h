#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/signal.h"
#include "engine/ui/input/pointer.h"

namespace tarvil::battle {

/// A bird for trying out animation and flight. It needs an animator and a rigid body on its object.
class SeagullCharacter : public Component {
 public:
  /// Takes off from the ground.
  void Soar();
  void Attack() { animator->SetTrigger("Attack"); }
  void Hit() { animator->SetTrigger("Hit"); }
  void SetEating(bool eating) { animator->SetBool("IsEating", eating); }

  /// Of its animation.
  float seagullSpeed = 1;
  float groundCheckDistance = 5;
  float groundCheckOffset = 0.1f;
  float maxForwardSpeed = 3;
  /// What it drifts back to without any acceleration, and how strongly.
  float meanForwardSpeed = 1.5f;
  float speedDumpingTime = 0.1f;

  // What its controller asks for, each in -1..1.
  float upDown = 0;
  float forwardAcceleration = 0;
  float yawVelocity = 0;

  bool isGrounded = true;
  bool isLived = true;
  bool isFlying = false;
  float forwardSpeed = 0;
  float soaringTime = 0;

 private:
  void OnCreate() override;
  void OnFixedUpdate() override;

  bool IsTakingOff() const;
  void Fly();
  void CheckGround();
  void SetFlying(bool flying);

  Handle<Animator> animator;
  Handle<Rigidbody> body;
};

/// Flies the bird on its object from the keyboard.
class SeagullUserController : public Component {
 public:
  float upDownInputSpeed = 3;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnDisable() override { subscriptions.Clear(); }

  void OnKey(const String& key);

  Handle<SeagullCharacter> seagull;
  Subscriptions subscriptions;
};

/// Follows `target` with a camera, its child, that orbits while the right mouse button is held.
class SeagullCameraScript : public Component {
 public:
  /// By notches of the wheel; forwards comes closer.
  void Zoom(float notches);

  Handle<SceneObject> target;
  Handle<SceneObject> seagullCamera;
  /// The yaw and the pitch.
  float cameraAngleX = 180;
  float cameraAngleY = 0;
  float cameraDistance = 3;

 private:
  void OnUpdate() override;
  void OnFixedUpdate() override;

  Vector2 lastMouse;
};

/// Passes on the turns of the mouse wheel over its object.
class WheelArea : public Component, public IWheelHandler {
 public:
  void OnWheel(const PointerEvent& event) override { onWheel.Invoke(event.wheel.y); }

  SignalFloat onWheel;
};

}  // namespace tarvil::battle
