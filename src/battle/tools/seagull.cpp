/*
 * Flies a bird from the keyboard and trails it with an orbiting camera. The controller writes
 * upDown, forwardAcceleration and yawVelocity into the character on its object. The character's
 * fixed step hands them to the animator, turns them into a velocity for the body and then looks
 * for the ground. A flight begins with Soar(), climbs by itself for two seconds, then takes height
 * and speed from the keys until the ground check ends it.
 */
#include "battle/tools/seagull.h"

#include "engine/async/time.h"
#include "engine/base/text/text.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/input/input_system.h"

namespace tarvil::battle {

TARVIL_REFLECT(SeagullCharacter, Component) {
  TARVIL_FIELDS(seagullSpeed, groundCheckDistance, groundCheckOffset, maxForwardSpeed, meanForwardSpeed,
                speedDumpingTime, isLived);
  TARVIL_METHODS(Soar, Attack, Hit, SetEating);
}
TARVIL_REFLECT(SeagullUserController, Component) { TARVIL_FIELDS(upDownInputSpeed); }
TARVIL_REFLECT(SeagullCameraScript, Component) {
  TARVIL_FIELDS(target, seagullCamera, cameraAngleX, cameraAngleY, cameraDistance);
  TARVIL_METHODS(Zoom);
}
TARVIL_REFLECT(WheelArea, Component) { TARVIL_FIELDS(onWheel); }

namespace {

constexpr float kTakeOffSeconds = 2;
constexpr float kTurnDegreesPerSecond = 100;

constexpr float kFollowRate = 15;
constexpr float kOrbitDegreesPerPixel = 0.3f;
constexpr float kSteepestOrbit = 60;
constexpr float kDistancePerNotch = 0.2f;

constexpr std::string_view kJumpKey = "Space";
constexpr std::string_view kFireKey = "F";

// Gives 1, -1 or 0; both keys held cancel out.
float Axis(std::string_view lower, std::string_view raise) {
  const InputSystem& input = InputSystem::Get();
  return (input.IsKeyHeld(raise) ? 1.0f : 0.0f) - (input.IsKeyHeld(lower) ? 1.0f : 0.0f);
}

}  // namespace

void SeagullCharacter::OnCreate() {
  animator = GetComponent<Animator>();
  animator->speed = seagullSpeed;
  body = GetComponent<Rigidbody>();
}

void SeagullCharacter::Soar() {
  if (isFlying || !isLived) return;
  // IsTakingOff() measures from here. Without the reset, a second flight would skip its take-off
  // and could be grounded in the same step.
  soaringTime = 0;
  animator->SetTrigger("Soar");
  SetFlying(true);
}

void SeagullCharacter::OnFixedUpdate() {
  animator->SetFloat("Turn", yawVelocity);
  animator->SetFloat("UpDown", upDown);
  animator->SetFloat("Forward", forwardAcceleration);
  if (isFlying) Fly();
  CheckGround();
}

bool SeagullCharacter::IsTakingOff() const { return isFlying && soaringTime < kTakeOffSeconds; }

void SeagullCharacter::Fly() {
  constexpr float kStep = Time::kFixedDelta;
  soaringTime += kStep;
  if (IsTakingOff()) {
    // After 0.5 s the ramp is 0.25: forward speed is 0.375 of a mean of 1.5, and upDown is 0.75.
    // The climb fades as the speed builds up, and upDown is overwritten here, so the keys can't
    // change it yet.
    const float ramp = soaringTime / kTakeOffSeconds;
    forwardSpeed = meanForwardSpeed * ramp;
    upDown = 1 - ramp;
  } else {
    // At 0.1 this closes about a tenth of the gap to the mean speed in a second, so released keys
    // let the bird drift back slowly.
    const float damped = Lerp(forwardSpeed, meanForwardSpeed, speedDumpingTime * kStep);
    forwardSpeed = Clamp(damped + forwardAcceleration * kStep, 0.0f, maxForwardSpeed);
  }
  sceneObject->Rotate({0, yawVelocity * kTurnDegreesPerSecond * kStep, 0});
  body->velocity = sceneObject->Up() * upDown + sceneObject->Forward() * forwardSpeed;
}

void SeagullCharacter::CheckGround() {
  const Vector3 origin = sceneObject->GetPosition() + kUp * groundCheckOffset;
  // The ray is ignored during take-off, while the ground is still within its reach; a hit would
  // end the flight at once.
  isGrounded = !IsTakingOff() && Physics::Raycast(origin, -kUp, groundCheckDistance).has_value();
  animator->SetBool("IsGrounded", isGrounded);
  if (isGrounded && isFlying) SetFlying(false);
}

void SeagullCharacter::SetFlying(bool flying) {
  isFlying = flying;
  animator->SetBool("IsFlying", flying);
  // Both changes start from rest, so neither a landing nor a new take-off carries over old speed.
  // Gravity acts only on the ground, since Fly() sets the whole velocity itself.
  forwardSpeed = upDown = 0;
  body->velocity = Vector3(0);
  body->useGravity = !flying;
}

void SeagullUserController::OnEnable() {
  seagull = GetComponent<SeagullCharacter>();
  subscriptions += InputSystem::Get().keyPressed.Subscribe(this, &SeagullUserController::OnKey);
}

void SeagullUserController::OnKey(const String& key) {
  if (EqualsIgnoreCase(key, kJumpKey)) seagull->Soar();
  if (EqualsIgnoreCase(key, kFireKey)) seagull->Attack();
  if (EqualsIgnoreCase(key, "H")) seagull->Hit();
}

void SeagullUserController::OnUpdate() {
  seagull->SetEating(InputSystem::Get().IsKeyHeld("E"));
  // The value builds up and stays when the keys are let go, so the bird keeps climbing or sinking.
  // At a speed of 3 it goes from 0 to 1 in a third of a second.
  seagull->upDown = Clamp(seagull->upDown + Axis("N", "U") * upDownInputSpeed * Time::Delta(), -1.0f, 1.0f);
}

void SeagullUserController::OnFixedUpdate() {
  // W and Up together would add up to 2; the clamp keeps them at 1.
  seagull->forwardAcceleration = Clamp(Axis("S", "W") + Axis("Down", "Up"), -1.0f, 1.0f);
  seagull->yawVelocity = Clamp(Axis("A", "D") + Axis("Left", "Right"), -1.0f, 1.0f);
}

void SeagullCameraScript::Zoom(float notches) {
  // Two notches forwards take 3 to 2.6. The floor of one notch keeps the camera from reaching or
  // passing its pivot.
  cameraDistance = std::max(kDistancePerNotch, cameraDistance - notches * kDistancePerNotch);
}

void SeagullCameraScript::OnUpdate() {
  const InputSystem& input = InputSystem::Get();
  // The position is noted even while the button is up, so pressing it doesn't swing the camera by
  // all the movement since the last drag.
  const Vector2 moved = input.MousePosition() - std::exchange(lastMouse, input.MousePosition());
  if (input.IsKeyHeld("MouseRight")) {
    cameraAngleX += moved.x * kOrbitDegreesPerPixel;
    cameraAngleY = Clamp(cameraAngleY - moved.y * kOrbitDegreesPerPixel, -kSteepestOrbit, kSteepestOrbit);
  }
  sceneObject->SetEulerAngles({cameraAngleY, cameraAngleX, 0});
  // A distance of 3 puts the camera 3 above the pivot and 6 behind it, so zooming keeps the
  // viewing angle.
  seagullCamera->SetLocalPosition({0, cameraDistance, -2 * cameraDistance});
  seagullCamera->LookAt(sceneObject->GetPosition());
}

void SeagullCameraScript::OnFixedUpdate() {
  sceneObject->SetPosition(Lerp(sceneObject->GetPosition(), target->GetPosition(), kFollowRate * Time::kFixedDelta));
}

}  // namespace tarvil::battle
