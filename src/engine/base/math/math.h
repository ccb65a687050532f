#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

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

inline float Lerp(float from, float to, float t) { return Lerp<float>(from, to, t); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Where `value` lies between `from` and `to`, clamped to 0..1; 0 when the two are equal.
float InverseLerp(float from, float to, float value);

/// Unlike `std::clamp`, takes bounds in the wrong order, as data from outside may give them: `min` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : std::min(value, max);
}

/// 1 for zero too.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

// These stop at the limits of `int`, and give 0 for what is not a number.
/// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

/// `value` wrapped into 0..`length`.
float Repeat(float value, float length);
/// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// A step of at most `maxStep` that never passes the target.
float MoveTowards(float current, float target, float maxStep);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// One step of a critically damped spring. The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
/// In 0..180; 0 when either vector has no direction.
float Angle(Vector3 from, Vector3 to);
/// Positive in the sense of `AngleAxis`: a turn to the right about `kUp`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Positive counter-clockwise.
float SignedAngle(Vector2 from, Vector2 to);
/// The yaw that faces along `direction`, in -180..180: 0 along `kForward`, positive to the right.
float HeadingOf(Vector3 direction);

/// Along the shorter way; `t` is clamped to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
/// A straight blend of the two, made a rotation again: quicker than `Slerp`, and as even for small turns. It takes the
/// shorter way, and `t` is clamped to 0..1.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
/// A turn of at most `maxDegrees` that never passes the target.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
/// The shortest rotation that turns one direction to the other.
Quaternion FromToRotation(Vector3 from, Vector3 to);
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
