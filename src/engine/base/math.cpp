/*
 * Converts between quaternions and angles in degrees, and builds a rotation from a direction.
 * `FromEuler` composes three `AngleAxis` turns; `ToEuler` reads the angles back from the rotated
 * axes, which can give other numbers for the same rotation.
 */
#include "engine/base/math.h"

namespace tarvil::inline engine {
namespace {

constexpr float kTiny = 1e-10f;

// -90 becomes 270. What lies within 0.0001 below 360 becomes 0, so a rounding error does not turn
// "no turn" into a full one.
float ToFullTurn(float radians) {
  const float degrees = std::fmod(glm::degrees(radians) + 360.0f, 360.0f);
  return degrees < 360.0f - 1e-4f ? degrees : 0.0f;
}

}  // namespace

Quaternion AngleAxis(float degrees, Vector3 axis) {
  if (glm::dot(axis, axis) < kTiny) return {};
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion FromEuler(Vector3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
  const auto basis = glm::mat3_cast(rotation);
  const Vector3 &right = basis[0], &up = basis[1], &forward = basis[2];
  // Never negative, so pitch lands in 0..90 or 270..360: (100, 0, 0) comes back as (80, 180, 180).
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = ToFullTurn(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
  if (level < 1e-4f) return {pitch, ToFullTurn(std::atan2(-right.z, right.x)), 0};
  return {pitch, ToFullTurn(std::atan2(forward.x, forward.z)), ToFullTurn(std::atan2(right.y, up.y))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  if (glm::dot(forward, forward) < kTiny) return {};
  forward = glm::normalize(forward);
  Vector3 right = glm::cross(up, forward);
  // `up` along `forward` gives no sideways direction, so a fixed axis is taken, one that cannot be
  // parallel to `forward` too.
  if (glm::dot(right, right) < kTiny) right = std::abs(forward.x) < 0.9f ? kRight : kForward;
  right = glm::normalize(right - forward * glm::dot(right, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace tarvil::inline engine
