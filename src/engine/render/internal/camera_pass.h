#pragma once

#include <vector>

#include "engine/render/internal/screen_passes.h"
#include "engine/render/internal/surface_shader.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

namespace tarvil::inline engine {

/// Draws what one camera sees: solid things from near to far, the sky, then blended things from far to near. Small
/// solid meshes of one material that are not copies of one another, such as the parts of a soldier, are gathered into
/// one draw: their corners are placed in the world here, once a frame, and drawn together.
class CameraPass {
 public:
  explicit CameraPass(FrameStats& stats);

  /// `screen` stands in for the window when it is not null. Leaves the camera's target bound.
  void Draw(const Handle<Camera>& camera, RenderTexture* screen);

 private:
  /// A run of a mesh's indices, of `gatheredIndices` when it is gathered, or of `effectCorners` when there is no mesh.
  struct Item {
    const SceneObject* object;
    const Material* material;
    Mesh* mesh;
    uint32_t first;
    uint32_t count;
    float distance;
    bool isMirrored = false;
    bool isGathered = false;

    /// Equal for items that can be drawn together, as copies of one.
    auto Likeness() const { return std::tuple(mesh, first, count, material, object->layer, isMirrored, isGathered); }
    /// Equal for items that can be gathered into one draw.
    auto Kinship() const { return std::tuple(material, object->layer, isMirrored); }
  };

  static void Announce(const Handle<Camera>& camera);
  void DrawThroughTexture(const Camera& camera, const Handle<PostEffect>& effect, RenderTexture* target);
  void DrawView(const Camera& camera, const Rect& pixels, Vector2 surfaceSize, bool ownsSurface);
  void Collect(const Camera& camera);
  void CollectMesh(const MeshRenderer& renderer, const Frustum& frustum);
  void CollectEffect(EffectRenderer& renderer, const Camera& camera);
  void Add(const Item& item);
  void SortSolid();
  /// Whether the solid item at `index` is a small mesh drawn once.
  bool CanGather(size_t index) const;
  void GatherSolid();
  void AddGathered(const Item& item);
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
  GlObject gatheredArray{GlObject::Kind::VertexArray};
  GlObject gatheredVertexBuffer{GlObject::Kind::Buffer};
  GlObject gatheredIndexBuffer{GlObject::Kind::Buffer};
  /// Those of the solid items that can be gathered, by their index.
  std::vector<uint32_t> gatherable;
  std::vector<MeshVertex> gatheredCorners;
  std::vector<uint32_t> gatheredIndices;
};

/// Makes the texture the framebuffer, or the window for null.
void DrawInto(RenderTexture* target);

}  // namespace tarvil::inline engine
