#pragma once

#include <string>
#include <vector>

#include "art/recipe.h"

namespace tarvil::art {

/// Rows from the top; sRGB with straight alpha.
struct Image {
  glm::ivec2 size{0, 0};
  std::vector<Vector4> pixels;

  Image() = default;
  explicit Image(glm::ivec2 size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, Vector4(0)) {}

  Vector4& At(int x, int y) { return pixels[y * size.x + x]; }
  const Vector4& At(int x, int y) const { return pixels[y * size.x + x]; }
  /// The nearest pixel of the endlessly tiled image.
  Vector4 Tiled(Vector2 uv) const;
};

/// Averages the pixels down to `size`.
Image Shrink(const Image& image, glm::ivec2 size);

/// Reads a PNG or rasterises an SVG; `name` is for the error.
Image DecodeImage(std::string_view bytes, const Path& name);
std::string EncodePng(const Image& image);

/// A tiling camouflage: a `base` colour under `layers` of blots or cell borders.
Image PaintPattern(const Value& pattern, glm::ivec2 size);

}  // namespace tarvil::art
