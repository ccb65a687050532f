/*
 * Drives three separate motions frame by frame: a camera turned by touch, a swaying object and a
 * scrolling track texture. Each keeps its running state in its own fields and shares nothing with
 * the others. The sway takes its strength from the player's state, the track its direction from an
 * animator.
 */
#include "battle/tools/motion_tools.h"

#include "battle/matchmaking/model/current_game_status.h"
#include "engine/async/time.h"
#include "engine/render/camera.h"
#include "engine/ui/input/input_system.h"

namespace tarvil::battle {

TARVIL_REFLECT(CamTestRotate, Component) { TARVIL_FIELDS(sensitivity, maxYAngle, currentRotation); }
TARVIL_REFLECT(lemniscateofBernoulli, Component) { TARVIL_FIELDS(scaleFactor, scale); }
TARVIL_REFLECT(LGT_trackMove, Component) { TARVIL_FIELDS(scrollSpeed, offset); }

namespace {

constexpr float kSteadyAccuracy = 1200;

}  // namespace

void CamTestRotate::OnUpdate() {
  const InputSystem& input = InputSystem::Get();
  if (input.TouchCount() == 0) return lastTouch.reset();
  const Vector2 touch = input.GetTouch(0).position;
  // The first frame of a touch has no former position, so it counts as no move and the camera
  // doesn't jump.
  const Vector2 moved = touch - std::exchange(lastTouch, touch).value_or(touch);
  if (moved == Vector2(0)) return;
  // At sensitivity 10 a move of (3, -2) adds 30 to the yaw and 20 to the pitch. A move of 9 from 0
  // would give 90 and is cut to 80.
  currentRotation = glm::clamp(currentRotation + Vector2(moved.x, -moved.y) * sensitivity, -maxYAngle, maxYAngle);
  Camera::Main()->sceneObject->SetEulerAngles({currentRotation.y, currentRotation.x, 0});
}

void lemniscateofBernoulli::OnUpdate() {
  if (!turne) TakeAccuracy();
  time += Time::Delta();
  const Vector3 sway(std::cos(time), std::sin(2 * time) / 2, 0);
  // The parts of the rotation are no angles. They are tiny here, so the object stays around its parent's direction.
  const Quaternion rotation = sceneObject->GetLocalRotation();
  sceneObject->SetLocalEulerAngles(Vector3(rotation.x, rotation.y, rotation.z) + sway * scale);
}

void lemniscateofBernoulli::TakeAccuracy() {
  const Ref<PlayerState> state = CurrentGameStatus::Get()->GetMyPlayerState();
  if (!state) return;
  turne = true;
  // With a scaleFactor of 400, an accuracy of 800 gives (1200 - 800) / 400 = 1 degree; 1200 or
  // more gives no sway.
  scale = std::max(0.0f, kSteadyAccuracy - static_cast<float>(state->accuracy)) / scaleFactor;
}

void LGT_trackMove::OnStart() {
  renderer = GetComponent<Renderer>();
  animator = sceneObject->GetComponentInParent<Animator>();
}

void LGT_trackMove::OnUpdate() {
  const bool backwards = animator->IsInState("MoveBack");
  const bool forwards =
      animator->IsInState("MoveForward") || animator->IsInState("MoveLeft") || animator->IsInState("MoveRight");
  if (!backwards && !forwards) return;
  // A scrollSpeed of 30 shifts the texture by 0.03 on each update, however long the frame took.
  offset += (backwards ? scrollSpeed : -scrollSpeed) / 1000;
  renderer->OwnMaterial()->textureOffset = {0, offset};
}

}  // namespace tarvil::battle
