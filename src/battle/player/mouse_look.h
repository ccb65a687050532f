#pragma once

#include "battle/player/game_player_model.h"
#include "engine/render/camera.h"

namespace tarvil::battle {

/// Turns drags into a smoothed view inside the level's limits, and shows the scope's zoom.
/// Rotations are (pitch, yaw, roll) in degrees. Smoothing factors count frames, not seconds.
class MouseLook : public Component {
 public:
  /// `delta` is in screen pixels.
  void Drag(Vector2 delta);
  void SwitchZoom() { Scope().active.Set(!IsInZoom()); }
  bool IsInZoom() const { return Scope().active.Get(); }
  /// Not held to the limits.
  void SetTargetRot(Vector3 rotation) { targetRot = NormalizeRotation(rotation); }
  /// Turns the view at once.
  void SetRotation(Vector3 rotation) { targetRot = currentRot = handsRot = rotation; }
  /// Brings angles of 0..360 to around the level's centre.
  Vector3 NormalizeRotation(Vector3 rotation) const;
  void SetManualControl(bool value) { manualControl = value; }
  void SetSmoothDump(bool value) { smoothDumpEnabled = value; }
  void SetSmoothTime(float value) { moveSmoothDump = value; }

  Handle<GamePlayerModel> PlayerModel;
  /// The rig that is turned.
  Handle<SceneObject> cam;
  Handle<Camera> scopeCamera;
  /// Below the rig; they trail its turning.
  Handle<SceneObject> hands;
  float handsSpeed = 1;

  /// The yaw of the level's centre. `rotX` limits the yaw around it, and `rotY` the pitch.
  float zeroAngle = 0;
  float rotXMin = -45;
  float rotXMax = 45;
  float rotYMin = -90;
  float rotYMax = 90;

  bool smoothDumpEnabled = true;
  float moveSmoothDump = 5;
  float speed = 2;
  Vector3 targetRot{0};
  Vector3 currentRot{0};
  /// A finger is on the aiming area.
  bool manualControl = false;

  float normalFieldOfView = 38;
  float zoomSpeed = 2;
  float defaultMaxZoomRate = 10;
  /// The zoom at the scope's first opening. Unless fixed, it follows the player's values.
  float startZoom = 1;
  bool startZoomFixed = false;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { subscriptions.Clear(); }

  SniperScopeModel& Scope() const { return PlayerModel->scope; }
  bool CanControl() const { return !PlayerModel->isDead.Get() && !PlayerModel->gameFinished.Get(); }
  void UpdateValues();
  void OnInZoomChanged(bool inZoom);
  void ShowZoom();
  void TurnView(float seconds);

  float normalSpeed = 0;
  float normalZoomSpeed = 0;
  bool startZoomApplied = false;
  float zoomVelocity = 0;
  Vector3 rotVelocity{0};
  Vector3 handsRot{0};
  Vector3 handsVelocity{0};
  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
