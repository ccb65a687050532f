/*
 * Evaluates curves and colour gradients at a given time. Both find the two keys around the time
 * with `KeysAround`, then blend between them: a curve with a cubic that follows the tangents, a
 * gradient in a straight line.
 */
#include "engine/base/math/curve.h"

#include <algorithm>

#include "engine/base/math/math.h"

namespace tarvil::inline engine {
namespace {

/// The keys on either side of `time`; outside the keys, the nearest one twice.
template <class Key>
std::pair<const Key&, const Key&> KeysAround(const std::vector<Key>& keys, float time) {
  // Keys must be sorted and not empty. Of two keys at the same time the later one counts from that
  // time on, which makes a step.
  const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return {keys.front(), keys.front()};
  if (next == keys.end()) return {keys.back(), keys.back()};
  return {*std::prev(next), *next};
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  // Equal times would divide by zero.
  const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  // The tangents stay 0, so the line is flat at both ends: a quarter of the way in time is 0.15625
  // of the way in value.
  return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto [from, to] = KeysAround(keys, time);
  const float span = to.time - from.time;
  const float t = InverseLerp(from.time, to.time, time);
  const float rest = 1 - t;
  // The tangents' share of a cubic Hermite curve, 0 at both keys. For `Linear()` at 0.25 it is
  // 0.09375, which lifts the eased 0.15625 to 0.25.
  const float bend = span * t * rest * (rest * from.outTangent - t * to.inTangent);
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::White();
  const auto [from, to] = KeysAround(keys, time);
  return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

}  // namespace tarvil::inline engine
