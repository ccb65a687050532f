/*
 * Turns drags into a view that glides after its target. Drag() only moves targetRot; in OnUpdate()
 * currentRot follows it, the arms follow currentRot, and an open scope's currentZoom follows
 * targetZoom. Sensitivity and zoom range are read again at each battle status, and ShowZoom()
 * derives the turning speed and field of view from them. Death or the end of the game stops both
 * dragging and gliding.
 */
#include "battle/player/mouse_look.h"

#include "battle/matchmaking/model/current_game_status.h"
#include "core/settings/saved_settings.h"
#include "engine/async/time.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"

namespace tarvil::battle {

TARVIL_REFLECT(MouseLook, Component) {
  TARVIL_FIELDS(PlayerModel, cam, scopeCamera, hands, handsSpeed, zeroAngle, rotXMin, rotXMax, rotYMin, rotYMax,
                smoothDumpEnabled, moveSmoothDump, speed, normalFieldOfView, zoomSpeed, defaultMaxZoomRate, startZoom,
                startZoomFixed);
  TARVIL_METHODS(Drag, SwitchZoom, SetManualControl, SetSmoothDump, SetSmoothTime);
}

namespace {

constexpr float kDegreesPerPixel = 0.03f;
constexpr float kNoZoom = 1;
constexpr float kLeastMaxZoom = 2;
constexpr float kDefaultStartZoom = 2;

// Wraps once, so it expects 0..360: with a middle of -90, an angle of 300 lies 390 above it and
// becomes -60.
float Unwound(float angle, float middle = 0) { return angle - middle > 180 ? angle - 360 : angle; }

}  // namespace

void MouseLook::OnEnable() {
  subscriptions += Network().AddEventListener(ClientEvents::battle::status, Handler<&MouseLook::UpdateValues>(this));
  subscriptions += Scope().active.Subscribe(this, &MouseLook::OnInZoomChanged);
  subscriptions += Scope().currentZoom.Subscribe(this, &MouseLook::ShowZoom);
  subscriptions += PlayerModel->isDead.Subscribe(this, [this](bool isDead) {
    if (isDead) Scope().active.Set(false);
  });
}

void MouseLook::OnStart() {
  currentRot = handsRot = NormalizeRotation(cam->GetLocalEulerAngles());
  UpdateValues();
}

void MouseLook::UpdateValues() {
  const Ref<SavedSettings> settings = SavedSettings::Instance();
  moveSmoothDump = settings->inputMoveSmoothTime2;
  normalSpeed = settings->sensitivityNoZoom2;
  normalZoomSpeed = settings->sensitivityZoom2;

  const Ref<PlayerState> state = CurrentGameStatus::Get()->GetMyPlayerState();
  Scope().minZoom.Set(kNoZoom);
  // The maximum is at least 2 and so stays above the minimum of 1, which keeps the range valid for
  // Clamp().
  Scope().maxZoom.Set(std::max(kLeastMaxZoom, state ? static_cast<float>(state->zoom) : defaultMaxZoomRate));
  if (!startZoomFixed) startZoom = std::max(kNoZoom, state ? static_cast<float>(state->startZoom) : kDefaultStartZoom);
  ShowZoom();
}

// Only the first opening applies startZoom. Closing resets the shown zoom but not targetZoom, so a
// later opening glides from 1 back to the last chosen zoom.
void MouseLook::OnInZoomChanged(bool inZoom) {
  if (!inZoom) {
    Scope().currentZoom.Set(kNoZoom);
    zoomVelocity = 0;
  } else if (!std::exchange(startZoomApplied, true)) {
    Scope().targetZoom.Set(Clamp(startZoom, Scope().minZoom.Get(), Scope().maxZoom.Get()));
  }
  ShowZoom();
}

void MouseLook::ShowZoom() {
  const float zoom = Scope().currentZoom.Get();
  // At zoom 4 a normal field of view of 38 becomes 9.5 degrees, and in the scope a drag turns a
  // quarter as far as at zoom 1.
  scopeCamera->fieldOfView = normalFieldOfView / zoom;
  speed = IsInZoom() ? normalZoomSpeed / zoom : normalSpeed;
}

void MouseLook::Drag(Vector2 delta) {
  if (!CanControl()) return;
  const Vector2 turn = delta * speed * kDegreesPerPixel;
  targetRot.x = Clamp(targetRot.x - turn.y, rotYMin, rotYMax);
  // Clamped relative to the level's centre: with zeroAngle 90 and limits of -45 and 45, a yaw of
  // 130 turned by 6 is 46 off centre and ends at 135.
  targetRot.y = Clamp(targetRot.y - zeroAngle + turn.x, rotXMin, rotXMax) + zeroAngle;
}

void MouseLook::OnUpdate() {
  const float seconds = Time::Delta();
  if (!CanControl() || seconds <= 0) return;
  TurnView(seconds);
  if (!IsInZoom()) return;
  Scope().currentZoom.Set(SmoothDamp(Scope().currentZoom.Get(), Scope().targetZoom.Get(), zoomVelocity,
                                     seconds * zoomSpeed, kInfinity, seconds));
}

void MouseLook::TurnView(float seconds) {
  // A factor of 5 with frames of 0.02 s gives a smoothing time of 0.1 s.
  currentRot = smoothDumpEnabled
                   ? SmoothDamp(currentRot, targetRot, rotVelocity, moveSmoothDump * seconds, kInfinity, seconds)
                   : targetRot;
  cam->SetLocalEulerAngles(currentRot);
  if (!hands) return;
  handsRot = SmoothDamp(handsRot, currentRot, handsVelocity, handsSpeed * seconds, kInfinity, seconds);
  // Set as an offset from the rig, so that the arms take part in whatever shakes the view.
  hands->SetLocalRotation(glm::inverse(cam->GetLocalRotation()) * FromEuler(handsRot));
}

Vector3 MouseLook::NormalizeRotation(Vector3 rotation) const {
  return {Unwound(rotation.x), Unwound(rotation.y, zeroAngle), Unwound(rotation.z)};
}

}  // namespace tarvil::battle
