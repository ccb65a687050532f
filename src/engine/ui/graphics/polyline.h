#pragma once

#include "engine/ui/graphics/graphic.h"

namespace tarvil::inline engine {

/// A smooth-edged line through points of the object's own space.
class Polyline : public Graphic {
 public:
  Polyline() { blocksInput = false; }

  List<Vector2> GetPoints() const { return points.Copy(); }
  void SetPoints(List<Vector2> value);
  float GetThickness() const { return thickness; }
  void SetThickness(float value) { ChangeLook(thickness, value); }

  /// The points are shares of the rectangle, from its lower left corner.
  bool relative = false;

 private:
  void BuildMesh(UiMesh& mesh, const Rect& rect) override;
  bool SnapsToPixels() const override { return false; }

  List<Vector2> points;
  float thickness = 2;
};

}  // namespace tarvil::inline engine
