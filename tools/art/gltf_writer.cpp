/*
 * Writes a model as one binary glTF, with its geometry, pictures and animation keys packed into a
 * single buffer. The writer fills a tinygltf model in which things refer to each other by index,
 * so the helpers append an item and return its position. Nodes go first and in model order, so
 * that a node has the same index in both, and the clips then refer to them by it. Positions and
 * rotations are mirrored along x on the way out.
 */
#include "art/gltf_writer.h"

#include <sstream>

#include <tiny_gltf.h>

namespace tarvil::art {
namespace {

constexpr char kUnlitExtension[] = "KHR_materials_unlit";
// A key this near to the rest pose counts as not moving.
constexpr float kStill = 1e-5f;

// Mirroring x swaps left-handed and right-handed space. It also turns triangles inside out, which
// AddMesh makes up for by reversing their corners.
Vector3 Flipped(Vector3 vector) { return {-vector.x, vector.y, vector.z}; }
// Under that mirror, a turn about x stays as it is, while turns about y and z reverse. The result
// is a plain vector in x, y, z, w order, as glTF stores rotations.
Vector4 Flipped(Quaternion rotation) { return {rotation.x, -rotation.y, -rotation.z, rotation.w}; }

template <int N>
std::vector<double> Doubles(glm::vec<N, float> vector) {
  std::vector<double> numbers;
  for (int i = 0; i < N; ++i) numbers.push_back(vector[i]);
  return numbers;
}

/// The vertices of one material, with equal ones shared.
struct Vertices {
  // Vertices count as equal when they agree after rounding: positions to 0.00001, normals to 0.01
  // and colours to 1/255. A position of 0.25 becomes 25000, so coordinates beyond about 21474
  // would not fit an int. The uv is not part of the key; a shared vertex keeps the first one it
  // was given.
  void Add(Vector3 position, Vector3 normal, Vector3 color, Vector2 uv) {
    std::array<int, 9> key{};
    for (int i = 0; i < 3; ++i) {
      key[i] = static_cast<int>(std::lround(position[i] * 1e5f));
      key[3 + i] = static_cast<int>(std::lround(normal[i] * 100));
      key[6 + i] = static_cast<int>(std::lround(color[i] * 255));
    }
    // For a new key the current size is the index the vertex is about to get; for a known key
    // emplace changes nothing and returns the old index.
    const auto [entry, isNew] = known.emplace(key, positions.size());
    indices.push_back(entry->second);
    if (!isNew) return;
    positions.push_back(position);
    normals.push_back(normal);
    colors.push_back(color);
    uvs.push_back(uv);
  }

  // The four vectors of vertex data run in parallel, one element per key, and `indices` refers to
  // them in threes.
  std::map<std::array<int, 9>, uint32_t> known;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector3> colors;
  std::vector<Vector2> uvs;
  std::vector<uint32_t> indices;
};

// Holds a reference to the model, which must outlive the writer. Write appends to `file`, so one
// writer serves for one model.
class Writer {
 public:
  explicit Writer(const Model& model) : model(model) {}

  std::string Write() {
    file.asset.version = "2.0";
    file.asset.generator = "tarvil-art";
    file.buffers.emplace_back();
    file.scenes.emplace_back();
    file.defaultScene = 0;
    // The order matters: AddNode hangs a node on its parent by index, and the clips name nodes by
    // the same index.
    for (int node = 0; node < std::ssize(model.nodes); ++node) AddNode(node);
    for (const auto& clip : model.clips) AddClip(clip);

    std::ostringstream stream;
    // The last two arguments turn off pretty printing and ask for the binary form.
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, stream, false, true);
    return std::move(stream).str();
  }

 private:
  template <class Items>
  int AddView(const Items& items) {
    auto& bytes = file.buffers[0].data;
    auto& view = file.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = bytes.size();
    view.byteLength = std::span(items).size_bytes();
    const auto* first = reinterpret_cast<const unsigned char*>(items.data());
    bytes.insert(bytes.end(), first, first + view.byteLength);
    // Pads the buffer to a multiple of four, so the next view starts aligned for floats and 32-bit
    // indices: 10 bytes become 12. The length of the view was set before and leaves the padding
    // out.
    bytes.resize((bytes.size() + 3) / 4 * 4);
    return static_cast<int>(file.bufferViews.size()) - 1;
  }

  template <class T>
  int AddAccessor(const std::vector<T>& items) {
    constexpr std::array kTypes{TINYGLTF_TYPE_SCALAR, TINYGLTF_TYPE_VEC2, TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4};
    auto& accessor = file.accessors.emplace_back();
    accessor.bufferView = AddView(items);
    accessor.count = items.size();
    // The type follows from the number of four-byte parts: a Vector3 has 12 bytes, so 12 / 4 - 1 =
    // 2 picks VEC3. Items must therefore consist of one to four floats, or be a single 32-bit
    // integer.
    accessor.type = kTypes[sizeof(T) / sizeof(float) - 1];
    accessor.componentType =
        std::is_integral_v<T> ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT : TINYGLTF_COMPONENT_TYPE_FLOAT;
    return static_cast<int>(file.accessors.size()) - 1;
  }

  // glTF requires the bounds of positions to be stated. The first element seeds them, so the list
  // must not be empty.
  int AddPositions(const std::vector<Vector3>& positions) {
    const int index = AddAccessor(positions);
    Vector3 low = positions.front();
    Vector3 high = low;
    for (const Vector3& position : positions) {
      low = glm::min(low, position);
      high = glm::max(high, position);
    }
    file.accessors[index].minValues = Doubles(low);
    file.accessors[index].maxValues = Doubles(high);
    return index;
  }

  // The first and last times serve as bounds, so the times must be ascending and there must be at
  // least one.
  int AddTimes(const std::vector<float>& times) {
    const int index = AddAccessor(times);
    file.accessors[index].minValues = {times.front()};
    file.accessors[index].maxValues = {times.back()};
    return index;
  }

  // Materials are written when a mesh first needs them and found again by name, so two with the
  // same name share the one written first.
  int MaterialIndex(const Material& source) {
    const auto found = std::ranges::find(file.materials, source.name, &tinygltf::Material::name);
    if (found != file.materials.end()) return static_cast<int>(found - file.materials.begin());

    auto& material = file.materials.emplace_back();
    material.name = source.name;
    material.pbrMetallicRoughness.metallicFactor = 0;
    if (source.unlit) {
      material.extensions[kUnlitExtension] = tinygltf::Value(tinygltf::Value::Object());
      // Assigned instead of appended, so that several unlit materials still declare the extension
      // once.
      file.extensionsUsed = {kUnlitExtension};
    }
    if (!source.texture.pixels.empty()) {
      // Each index is the size of its list just before the item is appended, so these lines must
      // not change places with the appending.
      material.pbrMetallicRoughness.baseColorTexture.index = static_cast<int>(file.textures.size());
      file.textures.emplace_back().source = static_cast<int>(file.images.size());
      auto& image = file.images.emplace_back();
      image.mimeType = "image/png";
      image.bufferView = AddView(EncodePng(source.texture));
    }
    return static_cast<int>(file.materials.size()) - 1;
  }

  // Groups the faces by material, as a glTF primitive can have just one, and writes a primitive
  // for each group.
  int AddMesh(const Node& node) {
    std::map<int, Vertices> byMaterial;
    for (const auto& face : node.mesh) {
      // Swapping the last two corners restores the facing that the mirroring reversed.
      for (const int corner : {0, 2, 1}) {
        // Colliders are written without normals. Giving them all the same one lets faces that meet
        // at an angle share their corners.
        byMaterial[face.material].Add(Flipped(face.corners[corner]), node.IsCollider() ? kUp : Flipped(face.Normal()),
                                      face.colors[corner],
                                      face.Projected(corner) / model.materials[face.material].tile);
      }
    }
    tinygltf::Mesh mesh;
    mesh.name = node.name;
    for (const auto& [index, vertices] : byMaterial) {
      const Material& material = model.materials[index];
      auto& primitive = mesh.primitives.emplace_back();
      primitive.mode = TINYGLTF_MODE_TRIANGLES;
      primitive.material = MaterialIndex(material);
      primitive.indices = AddAccessor(vertices.indices);
      primitive.attributes["POSITION"] = AddPositions(vertices.positions);
      // Colliders end here with positions and indices; the other attributes are for drawing.
      if (node.IsCollider()) continue;
      primitive.attributes["NORMAL"] = AddAccessor(vertices.normals);
      primitive.attributes["COLOR_0"] = AddAccessor(vertices.colors);
      if (!material.texture.pixels.empty()) primitive.attributes["TEXCOORD_0"] = AddAccessor(vertices.uvs);
    }
    file.meshes.push_back(std::move(mesh));
    return static_cast<int>(file.meshes.size()) - 1;
  }

  void AddNode(int index) {
    const Node& source = model.nodes[index];
    tinygltf::Node node;
    node.name = source.name;
    node.translation = Doubles(Flipped(model.rest[index].position));
    node.rotation = Doubles(Flipped(model.rest[index].rotation));
    node.scale = Doubles(model.rest[index].scale);
    if (!source.mesh.empty()) node.mesh = AddMesh(source);
    tinygltf::Value::Object notes;
    for (const auto& [key, note] : source.notes) notes[key] = tinygltf::Value(note);
    if (!notes.empty()) node.extras = tinygltf::Value(notes);
    // A negative parent means a root of the scene. Any other parent must already be in
    // `file.nodes`, so models have to list parents before their children.
    file.nodes.push_back(std::move(node));
    (source.parent < 0 ? file.scenes[0].nodes : file.nodes[source.parent].children).push_back(index);
  }

  void AddClip(const Clip& clip) {
    file.animations.emplace_back().name = clip.name;
    // All channels of the clip share this one list of times.
    const int times = AddTimes(clip.times);
    for (int node = 0; node < std::ssize(model.nodes); ++node) {
      AddChannel(clip, times, node, "translation", [](const Placement& key) { return Flipped(key.position); });
      AddChannel(clip, times, node, "rotation", [](const Placement& key) { return Flipped(key.rotation); });
      AddChannel(clip, times, node, "scale", [](const Placement& key) { return key.scale; });
    }
  }

  /// What any clip moves is written in every clip, so that none depends on what played before it.
  template <class Read>
  void AddChannel(const Clip& clip, int times, int node, const char* path, Read read) {
    const auto rest = read(model.rest[node]);
    // A rotation is compared as a vector of four numbers, so one distance serves for all three
    // kinds of key.
    const auto moves = [&](const Pose& frame) { return glm::distance(read(frame[node]), rest) > kStill; };
    if (std::ranges::none_of(model.clips, [&](const Clip& any) { return std::ranges::any_of(any.frames, moves); }))
      return;

    std::vector<std::decay_t<decltype(rest)>> values;
    for (const auto& frame : clip.frames) {
      // In glm, length() is the number of components, not the magnitude, so 4 picks out the
      // rotations. A negative dot product with the key before means the other spelling is nearer,
      // and negating all four numbers leaves the rotation itself unchanged.
      auto value = read(frame[node]);
      // A rotation has two spellings; the one near the last key interpolates the short way round.
      if (value.length() == 4 && !values.empty() && glm::dot(value, values.back()) < 0) value = -value;
      values.push_back(value);
    }
    auto& animation = file.animations.back();
    auto& channel = animation.channels.emplace_back();
    // Taken before the sampler is appended below, so it is the index that sampler will get.
    channel.sampler = static_cast<int>(animation.samplers.size());
    channel.target_node = node;
    channel.target_path = path;
    auto& sampler = animation.samplers.emplace_back();
    sampler.input = times;
    // There must be one value per time, so a clip needs as many frames as times.
    sampler.output = AddAccessor(values);
  }

  const Model& model;
  tinygltf::Model file;
};

}  // namespace

std::string EncodeGlb(const Model& model) { return Writer(model).Write(); }

}  // namespace tarvil::art
