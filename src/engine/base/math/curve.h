#pragma once

#include <vector>

#include "engine/base/math/color.h"

namespace tarvil::inline engine {

/// The tangents are slopes: value per unit of time.
struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  bool operator==(const CurveKey&) const = default;
};

/// A smooth line through keys that are sorted by time. Outside them it holds the nearest key's value.
struct Curve {
  std::vector<CurveKey> keys;

  static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
  static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

  /// 0 for a curve without keys.
  float Evaluate(float time) const;
  bool operator==(const Curve&) const = default;
};

struct GradientKey {
  float time = 0;
  Color color;

  bool operator==(const GradientKey&) const = default;
};

/// Colours blended between keys that are sorted by time. Outside them it holds the nearest key's colour.
struct Gradient {
  std::vector<GradientKey> keys;

  /// White for a gradient without keys.
  Color Evaluate(float time) const;
  bool operator==(const Gradient&) const = default;
};

}  // namespace tarvil::inline engine
