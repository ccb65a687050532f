/*
 * Renders props to an image in software. CollectFaces brings the triangles into the camera's space
 * and lights each one as a whole, Canvas::Frame may then move them and set the zoom, and Draw cuts
 * them at the near plane before Fill paints them pixel by pixel. Painting happens on an enlarged
 * canvas that is shrunk at the end. The faces point at materials inside the props, so the props
 * must outlive them.
 */
#include "art/rasteriser.h"

namespace tarvil::art {
namespace {

// Project divides by z, so whatever is nearer than this, or behind the camera, has to be cut away
// first.
constexpr float kNear = 0.03f;

struct Vertex {
  /// In the camera's space.
  Vector3 position;
  Vector3 color;
  Vector2 uv;
};

struct Face {
  std::array<Vertex, 3> vertices;
  const Material* material;
  Vector3 light{1};
  Vector3 glint{0};
};

// Expects a world-space normal. An unlit face keeps the defaults, a light of 1 and a glint of 0,
// and so shows its plain colour.
void Light(Face& face, Vector3 normal, const Lighting& lighting, Quaternion view) {
  if (face.material->unlit) return;
  const Vector3 toSun = lighting.sun * -kForward;
  face.light =
      lighting.ambient * (0.85f + 0.15f * normal.y) + lighting.sunColor * std::max(0.0f, glm::dot(normal, toSun));
  const float gloss = std::pow(std::max(0.0f, glm::dot(normal, glm::normalize(toSun - view * kForward))), 10.0f);
  // The direction is given in the camera's space and points away from the viewer, up and to one
  // side, so this light follows the camera.
  const float rim = std::max(0.0f, glm::dot(normal, view * glm::normalize(Vector3(0.7f, 0.6f, 0.45f))));
  face.glint = lighting.studio * (Vector3(0.1f) * gloss + Vector3(0.14f, 0.18f, 0.24f) * rim);
}

std::vector<Face> CollectFaces(const std::vector<Prop>& props, const Camera& camera, const Lighting& lighting) {
  const Matrix4 toCamera = glm::inverse(camera.placement.Matrix());
  std::vector<Face> faces;
  for (const auto& [model, matrix] : props) {
    for (int node = 0; node < std::ssize(model.nodes); ++node) {
      if (model.nodes[node].IsCollider()) continue;
      const Matrix4 toWorld = matrix * model.ToModel(node, model.rest);
      for (const auto& local : model.nodes[node].mesh) {
        const Triangle world = local.Transformed(toWorld);
        Face& face = faces.emplace_back(Face{.material = &model.materials[local.material]});
        for (int i = 0; i < 3; ++i) {
          // The texture coordinates come from the untransformed triangle, so a texture stays put
          // on its node wherever the prop stands.
          face.vertices[i] = {toCamera * Vector4(world.corners[i], 1), world.colors[i],
                              local.Projected(i) / face.material->tile};
        }
        Light(face, world.Normal(), lighting, camera.placement.rotation);
      }
    }
  }
  return faces;
}

// Needs at least one face, since both limits start from the first vertex.
template <class Read>
auto Bounds(const std::vector<Face>& faces, Read read) {
  auto low = read(faces.front().vertices[0].position);
  auto high = low;
  for (const auto& face : faces) {
    for (const auto& vertex : face.vertices) {
      low = glm::min(low, read(vertex.position));
      high = glm::max(high, read(vertex.position));
    }
  }
  return std::pair(low, high);
}

/// A depth-buffered picture with the lens that looks at it.
class Canvas {
 public:
  Canvas(glm::ivec2 size, float fieldOfView, const Lighting& lighting)
      : image(size),
        nearness(image.pixels.size()),
        lighting(lighting),
        focalLength(size.y / 2.0f / std::tan(glm::radians(fieldOfView) / 2)) {}

  void Frame(std::vector<Face>& faces, float fill) {
    const auto [low, high] = Bounds(faces, [](Vector3 point) { return point; });
    // Half the diagonal clears the nearest corner of the box. The rest follows from the field of
    // view: at 20 degrees the distance is about 0.5 + 2.84 = 3.34 diagonals.
    const float distance = glm::distance(low, high) * (0.5f + focalLength / image.size.y);
    for (auto& face : faces) {
      for (auto& vertex : face.vertices) vertex.position += kForward * distance - (low + high) / 2.0f;
    }
    const auto [from, to] = Bounds(faces, [](Vector3 point) { return Vector2(point) / point.z; });
    const Vector2 zoom = Vector2(image.size) / (to - from);
    lensCenter = (from + to) / 2.0f;
    // The tighter side decides. On a 512 by 512 canvas, a view 0.25 wide and 0.2 high gives zooms
    // of 2048 and 2560; a fill of 0.92 then makes the width 0.25 * 1884 = 471 pixels.
    focalLength = fill * std::min(zoom.x, zoom.y);
  }

  // Overwrites every pixel without touching the depths, so it must run before any face is drawn.
  // One direction serves a whole row.
  void PaintSky(Quaternion view) {
    for (int y = 0; y < image.size.y; ++y) {
      const float height = (view * glm::normalize(Vector3(0, image.size.y / 2.0f - y, focalLength))).y;
      std::fill_n(&image.At(0, y), image.size.x, Vector4(Lerp(lighting.horizon, lighting.zenith, height * 2.5f), 1));
    }
  }

  // Walks the three edges and keeps what lies beyond the near plane. One corner behind it leaves
  // four vertices, two leave three, so four slots are enough.
  void Draw(const Face& face) {
    std::array<Vertex, 4> kept;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
      const Vertex& from = face.vertices[i];
      const Vertex& to = face.vertices[(i + 1) % 3];
      if (from.position.z >= kNear) kept[count++] = from;
      if ((from.position.z >= kNear) == (to.position.z >= kNear)) continue;
      const float cut = (kNear - from.position.z) / (to.position.z - from.position.z);
      kept[count++] = {Lerp(from.position, to.position, cut), Lerp(from.color, to.color, cut),
                       Lerp(from.uv, to.uv, cut)};
    }
    for (int i = 2; i < count; ++i) Fill(face, {kept[0], kept[i - 1], kept[i]});
  }

  Image image;

 private:
  glm::dvec2 Project(Vector3 point) const {
    return Vector2(image.size) / 2.0f + (Vector2(point) / point.z - lensCenter) * Vector2(focalLength, -focalLength);
  }

  void Fill(const Face& face, const std::array<Vertex, 3>& vertices) {
    const auto a = Project(vertices[0].position), b = Project(vertices[1].position), c = Project(vertices[2].position);
    const auto area = [](glm::dvec2 p, glm::dvec2 q, glm::dvec2 r) {
      return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const double whole = area(a, b, c);
    // Drops triangles that face away or have no area, which also keeps the division by `whole`
    // below valid.
    if (whole <= 0) return;
    const glm::dvec2 limit(image.size);
    const glm::ivec2 low = glm::clamp(glm::min(a, glm::min(b, c)), glm::dvec2(0), limit);
    // The upper limit is exclusive: a span from 3.2 to 7.6 becomes 3 to 8 and covers pixels 3 to
    // 7. Clamping comes before the conversion to int, as corners close to the camera can project
    // very far out.
    const glm::ivec2 high = glm::clamp(glm::max(a, glm::max(b, c)) + 1.0, glm::dvec2(0), limit);
    // 1/z, unlike z, changes linearly across the screen. Halfway between depths 2 and 4 the
    // weights become 0.25 and 0.125, so the depth is 1 / 0.375 = 2.67 and the first corner counts
    // for two thirds.
    const Vector3 scale =
        1.0f / (Vector3(vertices[0].position.z, vertices[1].position.z, vertices[2].position.z) * float(whole));
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) {
        const glm::dvec2 pixel(x + 0.5, y + 0.5);
        Vector3 weights(area(b, c, pixel), area(c, a, pixel), area(a, b, pixel));
        if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
        weights *= scale;
        const float near = weights.x + weights.y + weights.z;
        // On a tie the face drawn first stays.
        if (near <= nearness[y * image.size.x + x]) continue;
        nearness[y * image.size.x + x] = near;
        image.At(x, y) = {Shade(face, vertices, weights / near, 1 / near), 1};
      }
    }
  }

  Vector3 Shade(const Face& face, const std::array<Vertex, 3>& vertices, Vector3 weights, float depth) const {
    const auto mix = [&](auto member) {
      return vertices[0].*member * weights.x + vertices[1].*member * weights.y + vertices[2].*member * weights.z;
    };
    Vector3 color = mix(&Vertex::color);
    if (!face.material->texture.pixels.empty()) color *= Vector3(face.material->texture.Tiled(mix(&Vertex::uv)));
    color = glm::min(color * face.light + face.glint, 1.0f);
    if (!lighting.fog) return color;
    return Lerp(color, lighting.horizon, (depth - lighting.fog->x) / (lighting.fog->y - lighting.fog->x));
  }

  // 1/z of the closest surface at each pixel, row by row; zero means that nothing is drawn there
  // yet.
  std::vector<float> nearness;
  const Lighting& lighting;
  float focalLength;
  Vector2 lensCenter{0};
};

}  // namespace

Image Render(const std::vector<Prop>& props, const Camera& camera, const Lighting& lighting, glm::ivec2 size) {
  constexpr int kLargePicture = 300 * 300;
  // 300 by 300 is still drawn at three times the size, 512 by 512 at twice.
  const int supersampling = size.x * size.y > kLargePicture ? 2 : 3;
  auto faces = CollectFaces(props, camera, lighting);
  Canvas canvas(size * supersampling, camera.fieldOfView, lighting);
  if (lighting.hasSky) canvas.PaintSky(camera.placement.rotation);
  if (camera.fill && !faces.empty()) canvas.Frame(faces, *camera.fill);
  for (const auto& face : faces) canvas.Draw(face);
  return Shrink(canvas.image, size);
}

}  // namespace tarvil::art
