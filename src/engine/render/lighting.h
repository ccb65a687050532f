#pragma once

#include "engine/base/math/color.h"
#include "engine/scene/component.h"

namespace tarvil::inline engine {

/// A sun that shines along its object's forward direction, with the light of the sky around it.
/// Each layer is lit by the light that was enabled last among those that list it.
class Light : public Component {
 public:
  static constexpr Color kDefaultColor{0.62f, 0.58f, 0.52f};
  static constexpr Color kDefaultAmbient{0.56f, 0.6f, 0.67f};

  Color color = kDefaultColor;
  Color ambient = kDefaultAmbient;
  LayerMask cullingMask;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The sky and the haze of a place. The one enabled last holds.
class Environment : public Component {
 public:
  static Handle<Environment> Current();

  Color zenith{0.31f, 0.56f, 0.82f};
  /// The haze has this colour too.
  Color horizon{0.81f, 0.87f, 0.91f};
  /// How much of the sky is cloud, 0..1.
  float clouds = 0.45f;
  bool fog = true;
  float fogStart = 45;
  float fogEnd = 400;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tarvil::inline engine
