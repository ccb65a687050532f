/*
 * Walks the recipe's tree and adds each visible shape to the nearest named node above it, while
 * solid shapes also go into one collider in the model's space. Placement and look travel down in a
 * context passed by value, so a part affects only what lies beneath it. Parts are added in recipe
 * order, and dropping, facing and blocking tests see only what came earlier. Sight lines are
 * checked once all parts exist; clips, the final pose and the shade follow.
 */
#include "art/model_builder.h"

#include "art/motion.h"
#include "art/rays.h"
#include "art/shapes.h"

namespace tarvil::art {
namespace {

constexpr int kTextureSize = 128;
constexpr int kDeepestNesting = 64;
constexpr float kDropHeight = 500;

/// What a node hands down to its children.
struct Context {
  int node = -1;
  /// Into the space of `node`.
  Matrix4 matrix{1};
  Vector3 color{1};
  /// The colour of faces that look up.
  std::optional<Vector3> top;
  float vary = 0;
  int material = 0;
  bool solid = false;
  bool hidden = false;
  int depth = 0;
};

// A line from the eye to a point that must be visible, both in the model's space; `place` is the
// entry to blame.
struct SightLine {
  Vector3 from;
  Vector3 to;
  std::string marker;
  Value place;
};

class Builder {
 public:
  explicit Builder(const Value& recipe) : recipe(recipe) {}

  Model Build() && {
    ReadMaterials();
    for (const auto& node : recipe["nodes"].Items()) Add(node, {});
    // The collider must come last, since CheckSightLines looks for it at the back. Its rest
    // placement keeps `rest` as long as `nodes`, because both are read with the same index.
    if (!collider.empty()) {
      model.nodes.push_back({.name = "collider", .mesh = std::move(collider)});
      model.rest.emplace_back();
    }
    CheckSightLines();

    const Poser poser(model, recipe);
    for (const auto& clips : recipe.Items("clips")) {
      for (const auto& clip : clips.Copies()) model.clips.push_back(poser.MakeClip(clip));
    }
    // Replaces the rest pose only after the clips are made, as they too start from the rest pose
    // that the nodes were built with.
    model.rest = poser.MakePose(recipe.Items("pose"));
    if (const auto shade = recipe.Find("shade")) BakeShade(model, *shade);
    return std::move(model);
  }

 private:
  void ReadMaterials() {
    // Paint has to stay first: index 0 is the material of a context that names none.
    model.materials = {{.name = "paint"}, {.name = "glow", .unlit = true}};
    for (const auto& material : recipe.Items("materials")) {
      material.AllowOnly("name pattern tile");
      model.materials.push_back({material["name"].Text(), PaintPattern(material["pattern"], glm::ivec2(kTextureSize)),
                                 material.Number("tile", 1)});
    }
  }

  void Add(const Value& entry, Context context) {
    static const std::string keys = fmt::format(
        "{} name at turn scale color top vary material solid hidden use with children each repeat if mirror seed drop "
        "under face seen notes unlessBlocking",
        kShapeKeys);
    // Lists, children and used parts all count as levels. The context is a copy, so siblings do
    // not add to each other's depth.
    if (++context.depth > kDeepestNesting) entry.Fail("this part uses itself");
    if (entry.IsList()) {
      for (const auto& item : entry.Items()) Add(item, context);
      return;
    }
    entry.AllowOnly(keys);
    const auto seed = entry.Find("seed");
    for (const auto& copy : (seed ? entry.Seeded(static_cast<uint32_t>(seed->Number())) : entry).Copies()) {
      if (copy.Flag("unlessBlocking"))
        AddUnlessBlocking(copy, context);
      else
        AddCopy(copy, context);
      if (!copy.Flag("mirror")) continue;
      Context mirrored = context;
      // The flip comes before the copy's own placement, so a part at x = 2 gets its twin at x =
      // -2.
      mirrored.matrix = glm::scale(context.matrix, Vector3(-1, 1, 1));
      AddCopy(copy, mirrored);
    }
  }

  // Adds the part for real, tests its new faces against the sight lines recorded so far, and cuts
  // both meshes back to their old sizes if one is blocked.
  void AddUnlessBlocking(const Value& entry, const Context& context) {
    if (context.node < 0) entry.Fail("a shape needs a named node above it");
    const std::size_t meshSize = model.nodes[context.node].mesh.size();
    const std::size_t colliderSize = collider.size();
    AddCopy(entry, context);

    // Taken only after AddCopy, which can add nodes and so move the node list in memory.
    Mesh& mesh = model.nodes[context.node].mesh;
    const Matrix4 toModel = model.ToModel(context.node, model.rest);
    Mesh added;
    for (const auto& face : std::span(mesh).subspan(meshSize)) added.push_back(face.Transformed(toModel));
    const Obstacles obstacles(std::move(added));
    if (std::ranges::none_of(sightLines, [&](auto& line) { return obstacles.Block(line.from, line.to); })) return;
    mesh.resize(meshSize);
    collider.resize(colliderSize);
  }

  // The order matters: Place settles the node and matrix and ReadLook the colours, which the shape
  // needs and which used parts and children inherit.
  void AddCopy(const Value& entry, Context context) {
    Place(entry, context);
    ReadLook(entry, context);
    AddShape(entry, context);
    if (const auto part = entry.Find("use")) Add(entry.Variable(part->Text()), context);
    if (const auto children = entry.Find("children")) Add(*children, context);
  }

  void Place(const Value& entry, Context& context) {
    Placement placement = Placement::Read(entry);
    const Matrix4 toModel = model.ToModel(context.node, model.rest) * context.matrix;
    // Turns a ground height in the model's space into a local one, keeping `at`'s y as a height
    // above ground. Under an unturned, unscaled parent at height 1, ground at 3 and a y of 0.5
    // give 2.5 locally, which is 3.5 in the model.
    if (entry.Flag("drop"))
      placement.position.y += GroundUnder(toModel * Vector4(placement.position, 1), entry) - toModel[3].y;
    std::optional<Vector3> eye;
    if (const auto faced = entry.Find("face")) {
      eye = model.ToModel(model.NodeIndex(faced->Text(), *faced), model.rest)[3];
      const Vector3 toEye = Vector3(glm::inverse(toModel) * Vector4(*eye, 1)) - placement.position;
      // Replaces `turn`. With y at zero the part turns about its parent's vertical axis and does
      // not tilt towards the eye.
      placement.rotation = LookRotation({toEye.x, 0, toEye.z});
    }
    context.matrix *= placement.Matrix();
    if (const auto name = entry.Find("name")) StartNode(name->Text(), entry, context);

    for (const auto& point : entry.Items("seen")) {
      if (!eye || context.node < 0) entry.Fail("'seen' needs 'name' and 'face'");
      // Built from the parent's matrix, because StartNode may have reset the one in the context.
      const Vector3 target = toModel * placement.Matrix() * Vector4(point.Triple(), 1);
      sightLines.push_back({*eye, target, model.nodes[context.node].name, entry});
    }
  }

  // Splits the gathered matrix into a rest placement: the columns' lengths are the scale, and the
  // columns divided by them the rotation. A mirrored matrix would not survive this split, and a
  // zero scale would divide by zero, so both are refused.
  void StartNode(const std::string& name, const Value& entry, Context& context) {
    if (std::ranges::count(model.nodes, name, &Node::name)) entry.Fail(fmt::format("two nodes are named '{}'", name));
    const glm::mat3 axes(context.matrix);
    if (glm::determinant(axes) <= 0) entry.Fail("a named node cannot be mirrored");
    const Vector3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    const glm::mat3 rotation(axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z);
    model.rest.push_back({context.matrix[3], glm::normalize(glm::quat_cast(rotation)), scale});

    Node& node = model.nodes.emplace_back(Node{name, context.node});
    if (const auto notes = entry.Find("notes")) {
      for (const auto& [key, note] : notes->Entries()) node.notes[key] = note.Text();
    }
    context.node = static_cast<int>(model.nodes.size()) - 1;
    // The node's rest placement now holds the matrix; leaving it here would apply it twice to the
    // node's shapes.
    context.matrix = Matrix4(1);
  }

  // Casts a ray 1000 long straight down onto the solid shapes added so far. From 500, a hit at a
  // share of 0.498 gives a height of 2. A lower `under` starts the ray beneath a roof. A share of
  // 1 stands for no hit.
  float GroundUnder(Vector3 point, const Value& entry) const {
    const Vector3 from(point.x, entry.Number("under", kDropHeight), point.z);
    float nearest = 1;
    for (const auto& face : collider) {
      nearest = std::min(nearest, Intersect(face, from, kUp * -2.0f * kDropHeight).value_or(1));
    }
    if (nearest == 1) entry.Fail("there is nothing solid to drop on");
    return from.y - 2 * kDropHeight * nearest;
  }

  void ReadLook(const Value& entry, Context& context) const {
    if (const auto name = entry.Find("material")) {
      const auto found = std::ranges::find(model.materials, name->Text(), &Material::name);
      if (found == model.materials.end()) name->Fail(fmt::format("there is no material '{}'", name->Text()));
      context.material = static_cast<int>(found - model.materials.begin());
      // An inherited colour would tint the texture, so it goes back to white; the entry's own
      // `color`, read next, still counts.
      if (!found->texture.pixels.empty()) context.color = Vector3(1);
    }
    context.color = entry.Rgb("color", context.color);
    if (const auto top = entry.Find("top")) context.top = top->Rgb();
    context.vary = entry.Number("vary", context.vary);
    context.solid = entry.Number("solid", context.solid) != 0;
    context.hidden = entry.Number("hidden", context.hidden) != 0;
  }

  void AddShape(const Value& entry, const Context& context) {
    const Mesh shape = MakeShape(entry, false);
    if (shape.empty()) return;
    if (context.node < 0) entry.Fail("a shape needs a named node above it");
    // Comes before the test for hidden, so a hidden shape can still be solid.
    if (context.solid) {
      const Matrix4 toModel = model.ToModel(context.node, model.rest) * context.matrix;
      for (const auto& face : entry.Find("bevel") ? MakeShape(entry, true) : shape) {
        collider.push_back(face.Transformed(toModel));
      }
    }
    if (context.hidden) return;
    for (const auto& face : shape)
      model.nodes[context.node].mesh.push_back(Painted(face.Transformed(context.matrix), context));
  }

  static Triangle Painted(Triangle face, const Context& context) {
    constexpr float kLevelEnough = 0.72f;
    // A face counts as looking up when it tilts less than about 44 degrees from level, measured in
    // its node's space.
    Vector3 color = context.top && face.Normal().y > kLevelEnough ? *context.top : context.color;
    // Hashing the face's centre gives the same shade on every bake. A `vary` of 0.1 scales the
    // colour by 0.9 to 1.1.
    const glm::ivec3 key = face.Center() * 97.0f;
    color *= 1 + context.vary * (2 * Hash(key.x, key.z, key.y) - 1);
    face.colors.fill(glm::clamp(color, 0.0f, 1.0f));
    face.material = context.material;
    return face;
  }

  // Gathers the names of all blocked markers before failing, so one run reports them together,
  // sorted and without repeats.
  void CheckSightLines() const {
    if (sightLines.empty()) return;
    Mesh everything = model.VisibleMesh();
    // VisibleMesh leaves the collider out, so solid shapes that are hidden would otherwise not
    // block. The list has a back, as a sight line is recorded only with a node.
    if (model.nodes.back().IsCollider()) std::ranges::copy(model.nodes.back().mesh, std::back_inserter(everything));
    const Obstacles obstacles(std::move(everything));
    std::set<std::string> hidden;
    const SightLine* first = nullptr;
    for (const auto& line : sightLines) {
      if (!obstacles.Block(line.from, line.to)) continue;
      hidden.insert(line.marker);
      if (!first) first = &line;
    }
    if (first) first->place.Fail(fmt::format("out of sight: {}", fmt::join(hidden, ", ")));
  }

  const Value& recipe;
  Model model;
  Mesh collider;
  std::vector<SightLine> sightLines;
};

}  // namespace

Model BuildModel(const Value& recipe) {
  recipe.AllowOnly("include define file each repeat with if materials nodes reach pose clips shade");
  return Builder(recipe).Build();
}

}  // namespace tarvil::art
