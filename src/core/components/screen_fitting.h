#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas/ui_component.h"

namespace tarvil::inline core {

/// The part of a screen more than twice as wide as high that keeps clear of its ends, which may be notched.
inline constexpr Rect kWideScreenSafeArea{{0.025f, 0}, {0.95f, 1}};
bool IsWideScreen();

/// Narrows its camera's picture on a wide screen.
class CameraSafeArea : public Component {
 public:
  Rect viewRect = kWideScreenSafeArea;

 private:
  void OnCreate() override;
};

/// Narrows its rectangle on a wide screen as `CameraSafeArea` narrows the picture, so that what lies over the picture
/// stays on it. `viewRect` is a share of the parent's rectangle.
class RectSafeArea : public Component {
 public:
  Rect viewRect = kWideScreenSafeArea;

 private:
  void OnCreate() override;
};

/// Keeps the texture that its camera draws into as large as the screen.
class SyncRenderTextureSizeOnCamera : public Component {
 private:
  void OnStart() override { camera = GetComponent<Camera>(); }
  void OnUpdate() override;

  Vector2 screenSize{0};
  Handle<Camera> camera;
};

class SetScreenNeverSleep : public Component {
 private:
  void OnStart() override;
};

class RationFitterScaleAgent;

/// Scales its object down until it fits its parent; never up.
class RationFitterScale : public UiComponent {
 public:
  void SetDirty();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { SetDirty(); }

  Handle<RationFitterScaleAgent> agent;
};

/// Put on the parent by a fitter, to hear of its size.
class RationFitterScaleAgent : public UiComponent {
 public:
  Handle<core::RationFitterScale> RationFitterScale;

 private:
  void OnRectChanged() override;
};

}  // namespace tarvil::inline core
