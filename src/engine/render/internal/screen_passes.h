#pragma once

#include "engine/render/camera.h"
#include "engine/render/effects/post_effect.h"
#include "engine/render/internal/gl.h"
#include "engine/render/lighting.h"

// The passes that cover the whole viewport with one triangle.

namespace tarvil::inline engine {

/// Fills what the solid things have left empty.
class SkyPass {
 public:
  SkyPass();

  void Draw(const Camera& camera, const Environment& environment);

 private:
  GlProgram program;
  GlObject noVertices{GlObject::Kind::VertexArray};
  std::optional<Texture> cloudNoise;
};

/// Stretches a camera's picture over the viewport.
class CompositePass {
 public:
  CompositePass();

  /// `used` is the size of the picture in the texture's bottom left corner. `effect` may be unset.
  void Draw(Texture& picture, Vector2 used, const Handle<PostEffect>& effect, bool blend);

 private:
  GlProgram plain;
  GlProgram fringed;
  GlObject noVertices{GlObject::Kind::VertexArray};
};

}  // namespace tarvil::inline engine
