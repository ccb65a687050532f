#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Axes: x right, y up, z forward. Angles are degrees; positive yaw turns right and positive pitch looks down.

namespace tarvil::inline engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// The rotation of (pitch, yaw, roll): roll first, then pitch, then yaw.
Quaternion FromEuler(Vector3 degrees);
/// (pitch, yaw, roll), each in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that turns `kForward` to `forward`; none for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

/// An axis-aligned rectangle, y up.
struct Rect {
  Vector2 min;
  Vector2 size;

  Vector2 Max() const { return min + size; }
  Vector2 Center() const { return min + size * 0.5f; }
  bool Contains(Vector2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace tarvil::inline engine
