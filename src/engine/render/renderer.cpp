/*
 * Keeps enabled renderers on the stage and settles which material each one shows: its own if set,
 * otherwise a default chosen by the subclass. Default looks are shared between renderers, which is
 * why `OwnMaterial` copies before handing one out for changes.
 */
#include "engine/render/renderer.h"

#include "engine/reflect/reflect.h"
#include "engine/render/stage.h"

namespace tarvil::inline engine {
namespace {

Bitmap SoftSpot() {
  constexpr int kSide = 32;
  Bitmap spot(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Maps pixels 0..31 to -1..1. Alpha is full up to radius 0.25 and fades to zero at 1, so the
      // corners, at about 1.41, are clear.
      const float radius = glm::length(Vector2(x, y) / (kSide - 1.0f) * 2.0f - 1.0f);
      spot.At(x, y) = Color32::Of(Color().WithAlpha(1 - glm::smoothstep(0.25f, 1.0f, radius)));
    }
  }
  return spot;
}

// One set for each world, shared by its renderers.
struct BuiltInLooks : WorldSystem {
  BuiltInLooks() {
    spot->shader = Shader::Unlit;
    spot->blending = Blending::Alpha;
    spot->texture = MakeRef<Texture>(SoftSpot());
  }

  Ref<Material> spot = MakeRef<Material>();
  Ref<Mesh> box = Mesh::Box();
  Ref<Mesh> quad = Mesh::Quad();
};

}  // namespace

TARVIL_ENUM(MeshShape, None, Box, Quad)
TARVIL_REFLECT(Renderer, Component) { TARVIL_FIELDS(material); }
TARVIL_REFLECT(MeshRenderer, Renderer) { TARVIL_FIELDS(mesh, shape); }
TARVIL_REFLECT(EffectRenderer, Renderer) {}

Ref<Material> Renderer::OwnMaterial() {
  // After a swap of `material` the handle no longer matches, so the next call copies the new one.
  if (material && ownCopy == material.Get()) return material;
  material = (material ? material : DefaultMaterial())->Copy();
  ownCopy = material.Get();
  return material;
}

void Renderer::OnEnable() { Stage::Current().renderers.push_back(this); }

void Renderer::OnDisable() { std::erase(Stage::Current().renderers, this); }

void MeshRenderer::OnCreate() {
  // A mesh that is already set wins over `shape`, which is read only here, at creation.
  if (mesh || shape == MeshShape::None) return;
  const auto& looks = World::System<BuiltInLooks>();
  mesh = shape == MeshShape::Box ? looks.box : looks.quad;
}

Bounds MeshRenderer::GetBounds() const {
  return mesh ? mesh->GetBounds().Transformed(sceneObject->LocalToWorld()) : Bounds();
}

const Material& MeshRenderer::MaterialOf(const Mesh::Part& part) const {
  // A part keeps its own material when `replaces` names a different one.
  const bool isCovered = material && (material->replaces.empty() || material->replaces == part.material->name);
  return isCovered ? *material : *part.material;
}

// The first part's material stands for the whole mesh.
Ref<Material> MeshRenderer::DefaultMaterial() const {
  return mesh && !mesh->Parts().empty() ? mesh->Parts().front().material : MakeRef<Material>();
}

Ref<Material> EffectRenderer::DefaultMaterial() const { return World::System<BuiltInLooks>().spot; }

// Two triangles that share the diagonal from corner 0 to corner 2, so the four corners must run
// around the quad in turn.
void EffectRenderer::AddQuad(std::vector<MeshVertex>& corners, const std::array<MeshVertex, 4>& quad) {
  corners.insert(corners.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
}

}  // namespace tarvil::inline engine
