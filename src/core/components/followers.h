#pragma once

#include "engine/render/camera.h"

namespace tarvil::inline core {

/// Keeps its object at the target's place in the world.
class SyncPosition : public Component {
 public:
  void SyncNow();

  Handle<SceneObject> target;

 private:
  void OnUpdate() override { SyncNow(); }
};

/// Gives the camera on its object the chosen settings of another.
class CameraSyncSettings : public Component {
 public:
  void Sync();

  Handle<Camera> source;
  Handle<Camera> target;
  bool onUpdate = false;
  bool fieldOfView = false;
  bool nearClipPlane = false;
  bool farClipPlane = false;

 private:
  void OnCreate() override { target = GetComponent<Camera>(); }
  void OnUpdate() override;
};

}  // namespace tarvil::inline core
