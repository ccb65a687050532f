#pragma once

#include "art/model.h"

namespace tarvil::art {

struct Lighting {
  /// The sun's rotation: it shines along its own z.
  Quaternion sun;
  Vector3 sunColor;
  Vector3 ambient;
  /// A cool light from the far side and a glint, which lift dark items off dark panels.
  float studio = 0;
  /// Without a sky the background stays clear.
  bool hasSky = false;
  Vector3 zenith;
  Vector3 horizon;
  /// The distances at which haze of the horizon's colour starts and is complete.
  std::optional<Vector2> fog;
};

struct Camera {
  Placement placement;
  /// Upright, in degrees.
  float fieldOfView = 30;
  /// When set, the camera backs away from the models and zooms until they fill this share of the picture.
  std::optional<float> fill;
};

/// A model in its rest pose, somewhere in a picture's world.
struct Prop {
  Model model;
  Matrix4 matrix{1};
};

Image Render(const std::vector<Prop>& props, const Camera& camera, const Lighting& lighting, glm::ivec2 size);

}  // namespace tarvil::art
