#pragma once

#include "engine/base/math/color.h"
#include "engine/scene/component.h"

namespace tarvil::inline engine {

/// Reworks the picture of the camera on its object while it is enabled. That costs a pass over every pixel.
class PostEffect : public Component {
 public:
  /// How far red and blue drift apart at the edge, as a share of the picture.
  float aberration = 0;
  float saturation = 1;
  Color tint;
};

}  // namespace tarvil::inline engine
