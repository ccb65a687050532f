#pragma once

#include <vector>

#include "engine/render/internal/screen_passes.h"
#include "engine/render/internal/surface_shader.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

namespace tarvil::inline engine {

/// Draws what one camera sees: solid things from near to far, the sky, then blended things from far to near.
class CameraPass {
 public:
  explicit CameraPass(FrameStats& stats);

  /// `screen` stands in for the window when it is not null. Leaves the camera's target bound.
  void Draw(const Handle<Camera>& camera, RenderTexture* screen);

 private:
  /// A run of a mesh's indices, or of `effectCorners` when there is no mesh.
  struct Item {
    const SceneObject* object;
    const Material* material;
    Mesh* mesh;
    uint32_t first;
    uint32_t count;
    float distance;
    bool isMirrored = false;

    /// Equal for items that can be drawn together, as copies of one.
    auto Likeness() const { return std::tuple(mesh, first, count, material, object->layer, isMirrored); }
  };

  static void Announce(const Handle<Camera>& camera);
  void DrawThroughTexture(const Camera& camera, const Handle<PostEffect>& effect, RenderTexture* target);
  void DrawView(const Camera& camera, const Rect& pixels, Vector2 surfaceSize, bool ownsSurface);
  void Collect(const Camera& camera);
  void CollectMesh(const MeshRenderer& renderer, const Frustum& frustum);
  void CollectEffect(EffectRenderer& renderer, const Camera& camera);
  void Add(const Item& item);
  void SortSolid();
  void DrawItems(std::span<const Item> items);
  void DrawCopies(std::span<const Item> copies);

  FrameStats& stats;
  SurfaceShader shader;
  SkyPass sky;
  CompositePass composite;
  RenderTexture scratch;
  GlObject effectArray{GlObject::Kind::VertexArray};
  GlObject effectBuffer{GlObject::Kind::Buffer};

  SurfaceShader::View view;
  std::vector<Item> solid;
  std::vector<Item> blended;
  std::vector<MeshVertex> effectCorners;
};

/// Makes the texture the framebuffer, or the window for null.
void DrawInto(RenderTexture* target);

}  // namespace tarvil::inline engine
