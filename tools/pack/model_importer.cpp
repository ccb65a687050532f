/*
 * Turns a ".glb" model into the tree of objects it is packed as. The model keeps its nodes in one
 * flat list with parent indices; Describe and ChildrenOf call each other to nest them, starting
 * from parent -1 for the top level.
 */
#include "engine/render/model.h"
#include "pack/importer.h"

namespace tarvil::pack {
namespace {

Json ToJson(Vector3 vector) { return Json::Array{vector.x, vector.y, vector.z}; }

Json ChildrenOf(const Model& model, int parent, const std::string& assetPath);

Json Describe(const Model& model, int index, const std::string& assetPath) {
  const Model::Node& node = model.nodes[index];
  Json object{{"name", node.name},
              {"position", ToJson(node.position)},
              {"rotation", ToJson(ToEuler(node.rotation))},
              {"scale", ToJson(node.scale)},
              {"children", ChildrenOf(model, index, assetPath)}};
  if (node.mesh) {
    const Json fields{{"mesh", fmt::format("{}#{}", assetPath, node.meshName)}};
    object["components"].Add(Json{{node.IsCollider() ? "MeshCollider" : "MeshRenderer", fields}});
  }
  return object;
}

Json ChildrenOf(const Model& model, int parent, const std::string& assetPath) {
  Json::Array children;
  // The scan starts after the parent, so a parent must come before its children in the list. That
  // order also ends the recursion, as each call starts further on.
  for (int index = parent + 1; index < std::ssize(model.nodes); ++index) {
    if (model.nodes[index].parent == parent) children.push_back(Describe(model, index, assetPath));
  }
  return children;
}

/// An object named after the file, with the model's nodes below it.
Json ImportModel(const std::string& bytes, const std::string& assetPath) {
  return {{"name", assetPath.substr(assetPath.rfind('/') + 1)},
          {"children", ChildrenOf(*Model::Decode(bytes), -1, assetPath)}};
}

const Importer kModelImporter(".glb", ImportModel);

}  // namespace
}  // namespace tarvil::pack
