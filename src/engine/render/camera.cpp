/*
 * Places a camera's picture on its surface and converts points between the world, the viewport and
 * the screen. The conversions rest on `PixelRect` for the picture's shape and on `HalfExtent` for
 * the view's opening, so they agree with the matrices. Enabled cameras stand in the stage's list,
 * where `Main` looks them up.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/reflect/reflect.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"

namespace tarvil::inline engine {
namespace {

constexpr float kLeastDepth = 1e-4f;
constexpr float kNarrowestView = 0.01f;
// At 180 degrees the tangent of half the angle would have no bound.
constexpr float kWidestView = 179;

}  // namespace

TARVIL_ENUM(CameraClear, Sky, Color, Depth)
TARVIL_REFLECT(Camera, Component) {
  TARVIL_FIELDS(order, fieldOfView, nearClipPlane, farClipPlane, cullingMask, viewport, clear, backgroundColor,
                targetTexture, renderScale);
}

Handle<Camera> Camera::Main() {
  // The list is in the order of enabling, so the camera enabled first wins among several with the
  // tag.
  for (Camera* camera : Stage::Current().cameras) {
    if (camera->sceneObject->tag == "MainCamera") return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { Stage::Current().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Stage::Current().cameras, this); }

Rect Camera::PixelRect() const {
  const Vector2 surface = targetTexture ? targetTexture->Size() : Screen::Size();
  // Both edges are rounded rather than the size, so neighbouring viewports meet without a gap:
  // halves of a surface 101 wide meet at 51 and are 51 and 50 wide. The least size of 1 keeps
  // `Aspect` from dividing by zero.
  const Vector2 min = glm::round(viewport.min * surface);
  return {min, glm::max(glm::round(viewport.Max() * surface) - min, 1.0f)};
}

float Camera::Aspect() const {
  const Vector2 size = PixelRect().size;
  return size.x / size.y;
}

Vector2 Camera::HalfExtent() const {
  const float height = std::tan(glm::radians(Clamp(fieldOfView, kNarrowestView, kWidestView)) / 2);
  return {height * Aspect(), height};
}

Matrix4 Camera::WorldToView() const {
  // This moves the eye to the origin first and then undoes the rotation. The object's scale plays
  // no part.
  return glm::translate(glm::mat4_cast(glm::conjugate(sceneObject->GetRotation())), -sceneObject->GetPosition());
}

Matrix4 Camera::Projection() const {
  const float near = std::max(nearClipPlane, kLeastDepth);
  const Vector2 half = HalfExtent() * near;
  // The far plane is kept at twice the near one or beyond, so the depth range is never empty.
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, std::max(farClipPlane, near * 2));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 view(WorldToView() * Vector4(world, 1));
  const float depth = Sign(view.z) * std::max(std::abs(view.z), kLeastDepth);
  // With a half extent of (2, 1), a point 10 to the right and 10 ahead gets x = 10 / 20 * 0.5 +
  // 0.5 = 0.75. The returned z is the true one, without the least depth.
  return {Vector2(view) / (HalfExtent() * depth) * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 point = WorldToViewportPoint(world);
  const Rect pixels = PixelRect();
  return {pixels.min + Vector2(point) * pixels.size, point.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  // Its z is 1, so scaling by `point.z` gives a distance along the view, not from the eye.
  const Vector3 view((Vector2(point) * 2.0f - 1.0f) * HalfExtent(), 1);
  return sceneObject->GetPosition() + sceneObject->GetRotation() * (view * point.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
  return ViewportToWorldPoint({ScreenToViewport(Vector2(point)), point.z});
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
  const Vector3 view((point * 2.0f - 1.0f) * HalfExtent(), 1);
  return {ViewportToWorldPoint({point, nearClipPlane}), sceneObject->GetRotation() * glm::normalize(view)};
}

Vector2 Camera::ScreenToViewport(Vector2 point) const {
  const Rect pixels = PixelRect();
  return (point - pixels.min) / pixels.size;
}

}  // namespace tarvil::inline engine
