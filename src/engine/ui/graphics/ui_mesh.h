#pragma once

#include <array>
#include <vector>

#include "engine/base/core/ref.h"
#include "engine/base/math/color.h"
#include "engine/base/math/math.h"

namespace tarvil::inline engine {

class Texture;

struct UiVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

/// The outline of a rounded rectangle, in canvas units.
struct RoundedShape {
  float radius = 0;
  /// Above 0, only a rim of this width is drawn.
  float rim = 0;
  /// Above 0, the edge fades out over this distance to either side.
  float blur = 0;
  /// Leaves out the middle, for a shape that another will cover.
  bool hollow = false;
};

/// What a graphic draws, in its object's space. It is kept until the graphic changes.
class UiMesh {
 public:
  struct Quad {
    std::array<UiVertex, 4> corners;
    /// Absent for the toolkit's own atlas.
    Ref<Texture> texture;
  };

  void Reset(float newPixelsPerUnit);
  float PixelsPerUnit() const { return pixelsPerUnit; }
  /// The nearest length that is a whole number of pixels.
  float Snap(float length) const;

  void AddRect(const Rect& rect, Color color);
  /// Corners in order around a convex shape; repeat the last for a triangle.
  void AddQuad(const std::array<Vector2, 4>& corners, const std::array<Color, 4>& colors);
  void AddRounded(const Rect& rect, const RoundedShape& shape, Color color);
  /// `uv.min` is what shows at the lower left corner.
  void AddPicture(const Rect& rect, const Ref<Texture>& texture, const Rect& uv, Color color);

  /// Cuts away what lies behind the line through `point`, seen along `normal`.
  void KeepSide(Vector2 point, Vector2 normal);
  /// Keeps a share of the full turn about `center`, starting at the top.
  void KeepSector(Vector2 center, float share, bool clockwise);

  std::vector<Quad> quads;

 private:
  float pixelsPerUnit = 0;
};

}  // namespace tarvil::inline engine
