#pragma once

#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace tarvil::inline engine {

/// What a glTF file holds, in the game's axes. Its meshes also load by themselves, as "path#meshName".
class Model : public Asset {
 public:
  struct Node {
    /// Whether its mesh is there to be hit and not to be seen.
    bool IsCollider() const;

    String name;
    /// From the model's root, as `SceneObject::Find` takes it.
    String path;
    /// The name of its mesh as a part of the asset: its own name, numbered when another node has that too.
    String meshName;
    /// An earlier node, or -1 under the root.
    int parent = -1;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
    Ref<Mesh> mesh;
  };

  /// The keys of one property of one node.
  struct Channel {
    enum class Property { Position, Rotation, Scale };

    int node = 0;
    Property property = Property::Position;
    /// Each key holds until the next, in place of blending into it.
    bool stepped = false;
    /// In seconds, rising; never empty.
    std::vector<float> times;
    /// One for each time. A rotation is (x, y, z, w); the others leave w at 0.
    std::vector<Vector4> values;
  };

  struct Clip {
    String name;
    float duration = 0;
    std::vector<Channel> channels;
  };

  /// Reads a .glb file's bytes; throws `FormatError`.
  static Ref<Model> Decode(std::string_view bytes);

  Ref<Mesh> FindMesh(std::string_view meshName) const;
  const Clip* FindClip(std::string_view name) const;

  std::vector<Node> nodes;
  std::vector<Clip> clips;
};

}  // namespace tarvil::inline engine
