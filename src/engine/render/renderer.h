#pragma once

#include <vector>

#include "engine/base/core/event.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace tarvil::inline engine {

class Camera;

/// Something that cameras draw while it is enabled and its object's layer is in their culling mask.
class Renderer : public Component {
 public:
  /// Gives the renderer a copy of the material that it shows, once, so that changing it affects no other.
  Ref<Material> OwnMaterial();

  /// Unset, it shows its own look: a mesh has the materials of its model. Keep the value to restore it after a swap.
  Ref<Material> material;
  /// Before each camera that has its layer.
  Event<Handle<Camera>> willRender;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  virtual Ref<Material> DefaultMaterial() const = 0;

  Handle<Material> ownCopy;
};

/// A simple mesh for a renderer that has none from a model.
enum class MeshShape { None, Box, Quad };

class MeshRenderer : public Renderer {
 public:
  /// In the world; empty without a mesh.
  Bounds GetBounds() const;
  const Material& MaterialOf(const Mesh::Part& part) const;

  Ref<Mesh> mesh;
  MeshShape shape = MeshShape::None;

 private:
  void OnCreate() override;
  Ref<Material> DefaultMaterial() const override;
};

/// A renderer whose few triangles are made anew for each camera. They are never lit, and have no back.
class EffectRenderer : public Renderer {
 public:
  /// Adds three corners for each triangle, in the world.
  virtual void AddTriangles(const Camera& camera, std::vector<MeshVertex>& corners) = 0;
  Ref<Material> ShownMaterial() const { return material ? material : DefaultMaterial(); }

 protected:
  /// A round spot with a soft edge, blended.
  Ref<Material> DefaultMaterial() const override;
  static void AddQuad(std::vector<MeshVertex>& corners, const std::array<MeshVertex, 4>& quad);
};

}  // namespace tarvil::inline engine
