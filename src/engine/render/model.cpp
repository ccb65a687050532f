/*
 * Finds a model's meshes and clips by name, searching from the front, so the first match wins and
 * null means none.
 */
#include "engine/render/model.h"

#include "engine/reflect/reflect.h"
#include "engine/render/internal/gltf_reader.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(Model, Asset) {}

// Case matters: "collider_wall" counts, "Collider" does not.
bool Model::Node::IsCollider() const { return std::string_view(name).starts_with("collider"); }

Ref<Model> Model::Decode(std::string_view bytes) { return ReadGltf(bytes); }

Ref<Mesh> Model::FindMesh(std::string_view meshName) const {
  const auto found = std::ranges::find_if(nodes, [&](const Node& node) { return node.meshName == meshName; });
  return found == nodes.end() ? nullptr : found->mesh;
}

// The result points into `clips` and dangles once that vector reallocates or the model goes.
const Model::Clip* Model::FindClip(std::string_view name) const {
  const auto found = std::ranges::find_if(clips, [&](const Clip& clip) { return clip.name == name; });
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace tarvil::inline engine
