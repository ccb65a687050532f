/*
 * Scalar, vector and rotation helpers for movement and aiming. The public overloads for floats and
 * vectors share templates, `StepTowards` and `Damp`, so all sizes behave alike. Angles go in and
 * out as degrees and become radians only around the trigonometric calls. Inputs without a
 * direction are caught before anything is normalized.
 */
#include "engine/base/math/math.h"

namespace tarvil::inline engine {
namespace {

// Compared with squared lengths, so it stands for a length of 0.00001.
constexpr float kTiny = 1e-10f;

float ToFullTurn(float radians) {
  const float degrees = std::fmod(glm::degrees(radians) + 360.0f, 360.0f);
  return degrees < 360.0f - 1e-4f ? degrees : 0.0f;
}

template <class T>
T StepTowards(T current, T target, float maxStep) {
  const float distance = glm::distance(current, target);
  // Returning `target` itself makes the last step land exactly. The test for 0 keeps a negative
  // `maxStep` from dividing by zero.
  if (distance == 0 || distance <= maxStep) return target;
  return current + (target - current) / distance * maxStep;
}

// With `current` 0, `target` 10, no velocity, `smoothTime` 1, no speed limit and `deltaTime` 0.1,
// `omega` is 2 and `decay` about 0.819. `push` is -2, so the result is 10 - 12 * 0.819, about
// 0.17, and the velocity becomes about 3.28.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  constexpr float kShortestTime = 0.0001f;
  smoothTime = std::max(kShortestTime, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // close to exp(-x)

  // Limiting the offset limits the speed: a far target is replaced by a nearer one on the same
  // line.
  const T change = StepTowards(T(0), current - target, maxSpeed * smoothTime);
  const T push = (velocity + change * omega) * deltaTime;
  velocity = (velocity - push * omega) * decay;
  const T result = current - change + (change + push) * decay;
  // Positive when the result lies beyond the target as seen from the start. It then stops there,
  // and the velocity is cleared so that the next step does not carry on past it.
  const bool overshot = glm::dot(target - current, result - target) > 0;
  if (!overshot) return result;
  velocity = T(0);
  return target;
}

template <class T>
T DirectionOf(T vector) {
  return glm::dot(vector, vector) < kTiny ? T(0) : glm::normalize(vector);
}

}  // namespace

// `from` may be the larger: 2.5 between 10 and 0 gives 0.75.
float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Converting a double outside the range of `int` is undefined, so it is clamped first: 3e9 gives
  // 2147483647. NaN would pass through `Clamp`, hence its own test.
  return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
  // `floor` makes negative values wrap upwards: -30 in 360 gives 330. Rounding can make the result
  // `length` itself.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20. A half turn stays 180.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: from 350 to 10 it ends at 370.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float current, float target, float maxStep) { return StepTowards(current, target, maxStep); }
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) { return StepTowards(current, target, maxStep); }
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) { return StepTowards(current, target, maxStep); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 Normalized(Vector2 vector) { return DirectionOf(vector); }
Vector3 Normalized(Vector3 vector) { return DirectionOf(vector); }

float HeadingOf(Vector3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

float Angle(Vector3 from, Vector3 to) {
  if (glm::dot(from, from) < kTiny || glm::dot(to, to) < kTiny) return 0;
  // Both arguments scale with the two lengths, so nothing needs normalizing, and the result stays
  // accurate near 0 and 180.
  return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // `Sign` gives 1 for 0, so opposite vectors give 180 and not 0.
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float SignedAngle(Vector2 from, Vector2 to) { return SignedAngle(Vector3(from, 0), Vector3(to, 0), kForward); }

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
  // q and -q are one rotation; blending toward the nearer of the two keeps to the shorter way.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from + (to - from) * Clamp01(t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const Quaternion between = glm::inverse(from) * to;
  const float sine = glm::length(Vector3(between.x, between.y, between.z));
  // The absolute value treats q and -q as one rotation, so the angle is the shorter one, in
  // 0..180. With 90 degrees to go and `maxDegrees` 30, `Slerp` gets a third.
  const float degrees = glm::degrees(2 * std::atan2(sine, std::abs(between.w)));
  return degrees <= maxDegrees ? to : Slerp(from, to, maxDegrees / degrees);
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  if (glm::dot(from, from) < kTiny || glm::dot(to, to) < kTiny) return {};
  return Quaternion(glm::normalize(from), glm::normalize(to));
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  if (glm::dot(axis, axis) < kTiny) return {};
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion FromEuler(Vector3 degrees) {
  // The rightmost factor acts first, so this order must match the way `ToEuler` takes the angles
  // apart.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
  const auto basis = glm::mat3_cast(rotation);
  const Vector3 &right = basis[0], &up = basis[1], &forward = basis[2];
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = ToFullTurn(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
  if (level < 1e-4f) return {pitch, ToFullTurn(std::atan2(-right.z, right.x)), 0};
  // `right.y` and `up.y` are the sine and cosine of roll, both times the cosine of pitch. That
  // factor cancels here but vanishes when looking straight up or down, hence the case above.
  return {pitch, ToFullTurn(std::atan2(forward.x, forward.z)), ToFullTurn(std::atan2(right.y, up.y))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  if (glm::dot(forward, forward) < kTiny) return {};
  forward = glm::normalize(forward);
  Vector3 right = glm::cross(up, forward);
  if (glm::dot(right, right) < kTiny) right = std::abs(forward.x) < 0.9f ? kRight : kForward;
  // Removing the part along `forward` matters for the substitute axis, which need not be
  // perpendicular; the matrix must be orthonormal for `quat_cast`.
  right = glm::normalize(right - forward * glm::dot(right, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace tarvil::inline engine
