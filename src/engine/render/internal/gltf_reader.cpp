/*
 * Turns the bytes of a binary glTF file into a `Model`. The parser builds its own picture of the
 * file first; `Reader` then walks the scene's nodes from the roots down, reading meshes and
 * materials when a node first needs them, and reads the clips last. Numbers pass through
 * `ReadVectors`, which checks their range and widens them to `Vector4`. Positions, normals,
 * rotations and triangle order are converted together, and changing one without the others would
 * turn surfaces inside out or bend animations the wrong way.
 */
#include "engine/render/internal/gltf_reader.h"

#include <cstring>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace tarvil::inline engine {
namespace {

using Property = Model::Channel::Property;

// Bounds the recursion of `AddNode`, so that a long chain of nodes cannot use up the stack. Roots
// have depth 0, so 128 levels pass.
constexpr int kMaxDepth = 128;

void Require(bool condition, std::string_view fault) {
  if (!condition) throw FormatError(fmt::format("The model is damaged: {}", fault));
}

// Also refuses -1, the parser's mark for an absent reference, so callers test optional references
// before they come here.
template <class T>
const T& At(const std::vector<T>& items, int index) {
  Require(index >= 0 && index < std::ssize(items), "it refers to something that it lacks");
  return items[index];
}

Vector3 Mirrored(Vector3 vector) { return {-vector.x, vector.y, vector.z}; }

// Negating x keeps turns about x and reverses those about y and z. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vector4 MirroredRotation(Vector4 xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }

// The parser leaves the list empty when the file omits the value, and then the default stands
// whole. A shorter list replaces only its leading parts.
Vector4 VectorOr(const std::vector<double>& numbers, Vector4 vector) {
  for (int i = 0; i < std::min<int>(std::ssize(numbers), 4); ++i) vector[i] = static_cast<float>(numbers[i]);
  return vector;
}

// Copies the bytes because they may not be aligned for `T`. A normalized number is divided by the
// type's maximum: as `int8_t`, 127 gives 1, and -128 would give -1.008, which is held at -1.
template <class T>
double Load(const unsigned char* bytes, bool normalized) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return normalized ? std::max(-1.0, static_cast<double>(value) / std::numeric_limits<T>::max()) : value;
}

double LoadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return Load<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return Load<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return Load<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return Load<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return Load<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return Load<uint32_t>(bytes, false);
    default:
      throw FormatError("The model has numbers of an unknown kind");
  }
}

// Keeps the picture encoded instead of decoding it here; `MaterialAt` decodes only those that a
// material uses.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
  // A view's range has not been checked at this point, so those are read later.
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

tinygltf::Model Parse(std::string_view bytes) {
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(KeepImageBytes, nullptr);
  // Models are downloaded, so none may name a file to be read.
  tinygltf::FsCallbacks noFiles{};
  noFiles.FileExists = [](const std::string&, void*) { return false; };
  noFiles.ExpandFilePath = [](const std::string& path, void*) { return path; };
  parser.SetFsCallbacks(noFiles);

  tinygltf::Model file;
  std::string error;
  std::string warning;
  const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
  const bool parsed = parser.LoadBinaryFromMemory(&file, &error, &warning, first, bytes.size());
  // Only the first line of the parser's report goes into the message; without a line break the
  // whole of it does.
  Require(parsed, error.substr(0, error.find('\n')));
  return file;
}

// Serves for one `Read`: the model and the node table fill up as it goes, so a second walk would
// find its nodes already listed and throw.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : file(Parse(bytes)) {}

  Ref<Model> Read() {
    // A file that names no default scene has a negative number here and gets its first scene. The
    // nodes must come before the clips, which look up their targets in `nodeIndices`.
    for (const int root : At(file.scenes, std::max(file.defaultScene, 0)).nodes) AddNode(root, -1, 0);
    for (const auto& animation : file.animations) model->clips.push_back(ReadClip(animation));
    return model;
  }

 private:
  std::span<const unsigned char> BytesOf(int viewIndex) const {
    const auto& view = At(file.bufferViews, viewIndex);
    const std::span bytes(At(file.buffers, view.buffer).data);
    // Subtracts instead of adding, as offset plus length could wrap around. In a buffer of 100
    // bytes, a view at 40 may hold up to 60.
    Require(view.byteOffset <= bytes.size() && view.byteLength <= bytes.size() - view.byteOffset, "a view is too long");
    return bytes.subspan(view.byteOffset, view.byteLength);
  }

  /// The parts that the accessor lacks are taken from `fill`.
  std::vector<Vector4> ReadVectors(int accessorIndex, Vector4 fill = {}) const {
    const auto& accessor = At(file.accessors, accessorIndex);
    const auto bytes = BytesOf(accessor.bufferView);
    const int stride = accessor.ByteStride(At(file.bufferViews, accessor.bufferView));
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // The limit of 4 keeps the writes below inside one `Vector4`.
    Require(stride > 0 && width > 0 && width <= 4 && numberSize > 0, "an accessor has an odd layout");
    // The last item needs only its own bytes, not a full stride: three positions of 12 bytes at
    // stride 16 need 2 * 16 + 12 = 44. A count of zero is refused, since `count - 1` would wrap,
    // so callers can rely on at least one vector.
    Require(accessor.count > 0 && accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size() &&
                accessor.byteOffset + (accessor.count - 1) * stride + size_t{1} * width * numberSize <= bytes.size(),
            "an accessor is too long");

    std::vector<Vector4> vectors(accessor.count, fill);
    for (size_t i = 0; i < vectors.size(); ++i) {
      const unsigned char* item = bytes.data() + accessor.byteOffset + i * stride;
      float* numbers = glm::value_ptr(vectors[i]);
      for (int n = 0; n < width; ++n, item += numberSize) numbers[n] = static_cast<float>(LoadNumber(item, accessor));
    }
    return vectors;
  }

  std::vector<Vector4> ReadAttribute(const tinygltf::Primitive& primitive, const char* name, size_t count,
                                     Vector4 fill) const {
    const auto found = primitive.attributes.find(name);
    // An absent attribute gives every vertex the fill. The same fill completes short ones: a
    // colour without alpha gets 1.
    if (found == primitive.attributes.end()) return std::vector(count, fill);
    auto values = ReadVectors(found->second, fill);
    // `ReadVertices` walks the attributes with one counter, so a shorter one would be read past
    // its end.
    Require(values.size() == count, "a mesh's attributes differ in length");
    return values;
  }

  std::vector<MeshVertex> ReadVertices(const tinygltf::Primitive& primitive) const {
    Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
    const auto positions = ReadVectors(primitive.attributes.at("POSITION"));
    const auto normals = ReadAttribute(primitive, "NORMAL", positions.size(), {kUp, 0});
    const auto uvs = ReadAttribute(primitive, "TEXCOORD_0", positions.size(), {});
    const auto colors = ReadAttribute(primitive, "COLOR_0", positions.size(), Vector4(1));
    std::vector<MeshVertex> vertices(positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
      // The texture's v is turned over, so 0.25 becomes 0.75.
      vertices[i] = {Mirrored(positions[i]), Mirrored(normals[i]), Vector2(uvs[i].x, 1 - uvs[i].y),
                     Color32::Of({colors[i].x, colors[i].y, colors[i].z, colors[i].w})};
    }
    return vertices;
  }

  std::vector<uint32_t> ReadTriangles(const tinygltf::Primitive& primitive, size_t vertexCount) const {
    std::vector<uint32_t> indices;
    // Without an index list, the vertices form triangles in the order in which they are stored.
    if (primitive.indices < 0) {
      indices.resize(vertexCount);
      std::iota(indices.begin(), indices.end(), 0);
    } else {
      for (const Vector4& index : ReadVectors(primitive.indices)) {
        Require(index.x >= 0 && index.x < static_cast<float>(vertexCount), "a triangle has no such corner");
        indices.push_back(static_cast<uint32_t>(index.x));
      }
    }
    // Drops an unfinished last triangle, 8 indices becoming 6, which also keeps `i + 2` in range
    // below.
    indices.resize(indices.size() / 3 * 3);
    // Negating x flips the side that a triangle faces; exchanging two corners, 0 1 2 to 0 2 1,
    // flips it back.
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
  }

  // Joins the file's primitives into one mesh with a part for each. Nodes that use the same mesh
  // share the result.
  Ref<Mesh> MeshAt(int index) {
    if (meshes[index]) return meshes[index];
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Mesh::Part> parts;
    for (const auto& primitive : At(file.meshes, index).primitives) {
      // Lines, points, strips and fans are left out.
      if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
      const auto ownVertices = ReadVertices(primitive);
      const auto ownIndices = ReadTriangles(primitive, ownVertices.size());
      // Taken before the indices are appended, so that the size so far is where this part starts.
      parts.push_back({MaterialAt(primitive.material), static_cast<uint32_t>(indices.size()),
                       static_cast<uint32_t>(ownIndices.size())});
      // Corners count from their own primitive's first vertex. After 100 earlier vertices corner 2
      // becomes 102, so this must run before the new vertices are added.
      for (const uint32_t corner : ownIndices) indices.push_back(vertices.size() + corner);
      vertices.insert(vertices.end(), ownVertices.begin(), ownVertices.end());
    }
    return meshes[index] = MakeRef<Mesh>(std::move(vertices), std::move(indices), std::move(parts));
  }

  Ref<Material> MaterialAt(int index) {
    // The reference stays valid because a map does not move its entries.
    Ref<Material>& material = materials[index];
    if (material) return material;
    material = MakeRef<Material>();
    // Primitives without a material share one default, kept under -1.
    if (index < 0) return material;

    const auto& source = At(file.materials, index);
    const Vector4 color = VectorOr(source.pbrMetallicRoughness.baseColorFactor, Vector4(1));
    material->name = material->replaces = source.name;
    material->color = {color.x, color.y, color.z, color.w};
    material->doubleSided = source.doubleSided;
    if (source.extensions.contains("KHR_materials_unlit")) material->shader = Shader::Unlit;
    // Cut-out materials count as blended too, not only those marked for blending.
    if (source.alphaMode != "OPAQUE") material->blending = Blending::Alpha;
    if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
      const auto& image = At(file.images, At(file.textures, texture).source);
      // A picture outside a view has its bytes from `KeepImageBytes`; one inside a view gets its
      // range checked now.
      const auto bytes = image.bufferView < 0 ? std::span(image.image) : BytesOf(image.bufferView);
      material->texture = Texture::Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    return material;
  }

  static void ReadPlacement(const tinygltf::Node& source, Model::Node& node) {
    Vector3 position = VectorOr(source.translation, {});
    Vector4 rotation = VectorOr(source.rotation, {0, 0, 0, 1});
    // Scale needs no mirroring, as it acts along each axis regardless of direction.
    node.scale = VectorOr(source.scale, Vector4(1));
    // A full matrix overrides the separate values and is taken apart into position, scale and
    // rotation.
    if (source.matrix.size() == 16) {
      const Matrix4 matrix = glm::make_mat4(source.matrix.data());
      glm::mat3 axes(matrix);
      for (int axis = 0; axis < 3; ++axis) {
        // A mirroring matrix has a negative determinant, and no quaternion can hold that. Negating
        // all three scales leaves a true rotation: for a mirror in x, the scale is (-1, -1, -1)
        // and the axes become a half turn about x.
        node.scale[axis] = glm::length(axes[axis]) * Sign(glm::determinant(matrix));
        axes[axis] /= node.scale[axis];
      }
      const Quaternion turn = glm::quat_cast(axes);
      position = matrix[3];
      rotation = {turn.x, turn.y, turn.z, turn.w};
    }
    rotation = MirroredRotation(rotation);
    node.position = Mirrored(position);
    // The constructor takes w first, while the file keeps it last.
    node.rotation = Quaternion(rotation.w, rotation.x, rotation.y, rotation.z);
  }

  void AddNode(int index, int parent, int depth) {
    const auto& source = At(file.nodes, index);
    const int own = static_cast<int>(model->nodes.size());
    // The insertion fails for a node reached twice, which catches both loops and a child with two
    // parents.
    Require(nodeIndices.emplace(index, own).second && depth < kMaxDepth, "its nodes are not a tree");

    const std::string name = source.name.empty() ? fmt::format("Node{}", index) : source.name;
    Model::Node node{.name = name, .parent = parent};
    node.path = parent < 0 ? name : fmt::format("{}/{}", model->nodes[parent].path, name);
    ReadPlacement(source, node);
    if (source.mesh >= 0) {
      // Counts only nodes with a mesh. A second one called Wheel gets the mesh name Wheel~2, so
      // the two can be told apart.
      const int uses = ++meshNameUses[name];
      node.meshName = uses == 1 ? name : fmt::format("{}~{}", name, uses);
      node.mesh = MeshAt(source.mesh);
    }
    // Must come before the children, which read their parent's path from the list. Parents
    // therefore stand before their children in the model.
    model->nodes.push_back(std::move(node));
    for (const int child : source.children) AddNode(child, own, depth + 1);
  }

  Model::Channel ReadChannel(const tinygltf::AnimationSampler& sampler, int node, Property property) const {
    Model::Channel channel{.node = node, .property = property, .stepped = sampler.interpolation == "STEP"};
    for (const Vector4& time : ReadVectors(sampler.input)) channel.times.push_back(time.x);
    // A spline's key lies between its two tangents, which are dropped.
    const size_t step = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const auto values = ReadVectors(sampler.output);
    // Splines store three values for each time, so 2 times need 6 values.
    Require(values.size() == channel.times.size() * step && std::ranges::is_sorted(channel.times),
            "a clip has odd keys");
    // Starts at 1 for a spline and takes values 1, 4, 7; otherwise it starts at 0 and takes each
    // one.
    for (size_t i = step / 2; i < values.size(); i += step) {
      Vector4 value = values[i];
      if (property == Property::Position) value = {Mirrored(value), 0};
      if (property == Property::Rotation) value = MirroredRotation(value);
      channel.values.push_back(value);
    }
    return channel;
  }

  Model::Clip ReadClip(const tinygltf::Animation& animation) const {
    static const std::map<std::string, Property> kProperties{
        {"translation", Property::Position}, {"rotation", Property::Rotation}, {"scale", Property::Scale}};
    Model::Clip clip{.name = animation.name};
    for (const auto& source : animation.channels) {
      const auto node = nodeIndices.find(source.target_node);
      const auto property = kProperties.find(source.target_path);
      // Leaves out channels for nodes outside the scene that was read, and for properties other
      // than the three above.
      if (node == nodeIndices.end() || property == kProperties.end()) continue;
      clip.channels.push_back(ReadChannel(At(animation.samplers, source.sampler), node->second, property->second));
      // The times are sorted and not empty, so the last is the greatest. The clip lasts as long as
      // its longest channel.
      clip.duration = std::max(clip.duration, clip.channels.back().times.back());
    }
    return clip;
  }

  const tinygltf::Model file;
  const Ref<Model> model = MakeRef<Model>();
  // From a node's index in the file to its index in the model; the two differ, as the model is
  // filled in the order of the walk.
  std::map<int, int> nodeIndices;
  std::map<int, Ref<Mesh>> meshes;
  std::map<int, Ref<Material>> materials;
  std::map<std::string, int> meshNameUses;
};

}  // namespace

Ref<Model> ReadGltf(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace tarvil::inline engine
