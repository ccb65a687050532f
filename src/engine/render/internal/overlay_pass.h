#pragma once

#include "engine/render/internal/gl.h"
#include "engine/render/overlay.h"
#include "engine/render/render_system.h"

namespace tarvil::inline engine {

/// Whether the triangle shows its picture, of `pictureSize` pixels, smaller than that size along some direction, so
/// that its smaller levels would be read. False for a triangle that shows a single point of the picture.
bool ShowsSmaller(const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c, Vector2 pictureSize);

/// Draws the interface's batch, in as many goes as there are cameras between its layers.
class OverlayPass {
 public:
  explicit OverlayPass(FrameStats& stats);

  /// Marks the pictures that the batch draws smaller than their size, before they go to the device.
  static void NoteSmallerPictures(const OverlayBatch& batch);

  void Begin(const OverlayBatch& batch);
  /// Draws what has not been drawn yet and lies under that order.
  void DrawBelow(int64_t order);

 private:
  struct Program : GlProgram {
    explicit Program(std::string_view defines);

    GLint pixelSize = Uniform("pixelSize");
  };

  FrameStats& stats;
  Program plain;
  Program textured;
  GlObject vertexArray{GlObject::Kind::VertexArray};
  GlObject vertices{GlObject::Kind::Buffer};
  GlObject indices{GlObject::Kind::Buffer};
  std::span<const OverlayBatch::Draw> pending;
};

}  // namespace tarvil::inline engine
