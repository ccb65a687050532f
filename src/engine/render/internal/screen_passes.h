#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/effects/post_effect.h"
#include "engine/render/internal/gl.h"
#include "engine/render/lighting.h"

// The passes that cover the whole viewport with one triangle. Their programs are made when they first draw: each
// costs the rasteriser about a MiB, and screens without a sky or a camera's own picture never use them.

namespace tarvil::inline engine {

/// Fills what the solid things have left empty.
class SkyPass {
 public:
  void Draw(const Camera& camera, const Environment& environment);

 private:
  std::optional<GlProgram> program;
  GlObject noVertices{GlObject::Kind::VertexArray};
  std::optional<Texture> cloudNoise;
};

/// Stretches a camera's picture over the viewport.
class CompositePass {
 public:
  /// `used` is the size of the picture in the texture's bottom left corner. `effect` may be unset.
  void Draw(Texture& picture, Vector2 used, const Handle<PostEffect>& effect, bool blend);

 private:
  std::optional<GlProgram> plain;
  std::optional<GlProgram> fringed;
  GlObject noVertices{GlObject::Kind::VertexArray};
};

}  // namespace tarvil::inline engine
