#pragma once

#include "engine/base/core/event.h"
#include "engine/base/math/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tarvil::inline engine {

/// What shows where a camera draws nothing.
enum class CameraClear {
  /// The environment's sky, or the background colour without an environment.
  Sky,
  Color,
  /// What was drawn before: the camera only starts a new depth.
  Depth,
};

/// Draws what lies ahead of its object. Viewport points run from (0, 0) at the bottom left of its picture to (1, 1);
/// screen points are pixels. The z of either is the distance along the view, negative behind the camera.
class Camera : public Component {
 public:
  /// The first enabled camera whose object is tagged "MainCamera".
  static Handle<Camera> Main();

  /// Where it draws on the screen or on its target, in pixels.
  Rect PixelRect() const;
  float Aspect() const;
  Matrix4 WorldToView() const;
  Matrix4 Projection() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;
  /// Starts on the near plane.
  Ray ViewportPointToRay(Vector2 point) const;
  Ray ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(ScreenToViewport(point)); }

  /// Cameras and canvases are drawn from the lowest order up; a canvas lies over a camera of its own order.
  int32_t order = -100;
  /// Vertical, in degrees.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  LayerMask cullingMask;
  /// As a share of the screen or the target.
  Rect viewport{{0, 0}, {1, 1}};
  CameraClear clear = CameraClear::Sky;
  Color backgroundColor = Color::Black();
  /// Unset for the screen. Cameras with a target draw before all others.
  Ref<RenderTexture> targetTexture;
  /// Below 1, it draws that much smaller and stretches the picture.
  float renderScale = 1;

  Event<> beforeRender;
  /// When anyone listens, the device has finished the camera's work by then, so the two can time it.
  Event<> afterRender;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vector2 ScreenToViewport(Vector2 point) const;
  /// Half the width and height of the view at distance 1.
  Vector2 HalfExtent() const;
};

}  // namespace tarvil::inline engine
