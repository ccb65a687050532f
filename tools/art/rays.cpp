/*
 * Answers whether triangles block a line between two points, and uses that to bake shade into a
 * model's vertex colours. Obstacles sorts the triangles into a tree of boxes once, and its queries
 * skip each box that the line misses. BakeShade then samples near every corner of each lit face,
 * sending short rays to the sky and one long ray to the sun. Faces and obstacles must be in the
 * same space, that of the model.
 */
#include "art/rays.h"

namespace tarvil::art {
namespace {

constexpr int kLeafSize = 4;
/// Triangles overlap by this much, or a ray could slip between two of them.
constexpr float kSeam = 1e-4f;
// Openness therefore comes in steps of 0.125.
constexpr int kSkyRays = 8;
constexpr float kSunDistance = 120;

/// The share of evenly spread directions around `normal` that are open for `reach` metres.
float OpenSky(const Obstacles& obstacles, Vector3 point, Vector3 normal, float reach) {
  constexpr float kGoldenAngle = 2.39996f;
  // A helper axis almost parallel to the normal would give a cross product near zero, so steep
  // normals use another axis.
  const Vector3 across = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight));
  const Vector3 along = glm::cross(normal, across);
  int open = 0;
  for (int ray = 0; ray < kSkyRays; ++ray) {
    const float spread = (ray + 0.5f) / kSkyRays;
    const Vector3 sideways = across * std::cos(ray * kGoldenAngle) + along * std::sin(ray * kGoldenAngle);
    // The two square roots keep the direction at unit length and favour the normal. The first ray
    // leans sideways by 0.25 and the last by 0.97, so none runs along the surface itself.
    open += !obstacles.Block(point, point + (sideways * std::sqrt(spread) + normal * std::sqrt(1 - spread)) * reach);
  }
  return static_cast<float>(open) / kSkyRays;
}

struct Sample {
  Vector3 point;
  float openSky;
};

/// Looks at the sky from just inside a corner. A corner buried in other shapes would blacken its whole face, so the
/// look moves towards the middle until it is in the open.
Sample SampleCorner(const Obstacles& obstacles, const Triangle& face, int corner, float reach) {
  // With eight rays, a corner counts as open once two of them get through, as 0.125 is below this
  // and 0.25 above.
  constexpr float kBuried = 0.2f;
  const Vector3 inward = face.Center() - face.corners[corner];
  Sample sample{};
  // The first step is 4% of `reach`, but at most 0.3 of the way. The last is the middle of the
  // face, whose result stands even if it is buried too.
  for (const float share : {std::min(0.3f, reach * 0.04f / glm::length(inward)), 0.45f, 1.0f}) {
    // The small lift along the normal keeps the rays from starting on the face itself.
    sample.point = face.corners[corner] + inward * share + face.Normal() * reach * 0.02f;
    sample.openSky = OpenSky(obstacles, sample.point, face.Normal(), reach);
    if (sample.openSky > kBuried) break;
  }
  return sample;
}

}  // namespace

std::optional<float> Intersect(const Triangle& triangle, Vector3 from, Vector3 span) {
  const Vector3 first = triangle.corners[1] - triangle.corners[0];
  const Vector3 second = triangle.corners[2] - triangle.corners[0];
  const Vector3 across = glm::cross(span, second);
  const float determinant = glm::dot(first, across);
  // The ray runs parallel to the triangle, or the triangle has no area. Either sign is accepted
  // otherwise, which is why both sides count.
  if (determinant == 0) return std::nullopt;
  const Vector3 offset = (from - triangle.corners[0]) / determinant;
  const Vector3 normal = glm::cross(offset, first);
  const float u = glm::dot(offset, across);
  const float v = glm::dot(span, normal);
  const float fraction = glm::dot(second, normal);
  if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam || fraction < 0 || fraction > 1) return std::nullopt;
  return fraction;
}

Obstacles::Obstacles(Mesh triangles) : mesh(std::move(triangles)) {
  if (!mesh.empty()) Split(0, static_cast<int>(mesh.size()));
}

int Obstacles::Split(int begin, int end) {
  Branch branch{mesh[begin].corners[0], mesh[begin].corners[0], begin, end};
  for (int i = begin; i < end; ++i) {
    for (const Vector3& corner : mesh[i].corners) {
      branch.low = glm::min(branch.low, corner);
      branch.high = glm::max(branch.high, corner);
    }
  }
  const int index = static_cast<int>(branches.size());
  // Stored before its halves are split, so that the first half lands at `index + 1`, where Block
  // looks for it.
  branches.push_back(branch);
  if (end - begin <= kLeafSize) return index;

  const Vector3 size = branch.high - branch.low;
  const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
  const int middle = (begin + end) / 2;
  // Splitting by count ends even when all centres coincide: 10 triangles become 5 and 5, then 2
  // and 3.
  std::ranges::nth_element(mesh.begin() + begin, mesh.begin() + middle, mesh.begin() + end, {},
                           [axis](const Triangle& face) { return face.Center()[axis]; });
  Split(begin, middle);
  const int secondHalf = Split(middle, end);
  // The calls above may have moved the vector's storage, so the branch is reached by its index
  // again.
  branches[index].secondHalf = secondHalf;
  return index;
}

bool Obstacles::Block(int index, const Vector3& from, const Vector3& span, const Vector3& inverse) const {
  const Branch& branch = branches[index];
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float toLow = (branch.low[axis] - from[axis]) * inverse[axis];
    const float toHigh = (branch.high[axis] - from[axis]) * inverse[axis];
    // Both limits are fractions of `span`. From 0 with a span of 10, a box from 2 to 4 is entered
    // at 0.2 and left at 0.4; the line misses once the latest entry lies after the earliest exit.
    enter = std::max(enter, std::min(toLow, toHigh));
    leave = std::min(leave, std::max(toLow, toHigh));
  }
  if (enter > leave) return false;
  // Zero can mark a leaf because the root has index 0 and is nobody's second half.
  if (branch.secondHalf) return Block(index + 1, from, span, inverse) || Block(branch.secondHalf, from, span, inverse);
  return std::any_of(mesh.begin() + branch.begin, mesh.begin() + branch.end,
                     [&](const Triangle& face) { return Intersect(face, from, span).has_value(); });
}

void BakeShade(Model& model, const Value& shade) {
  shade.AllowOnly("sun shadow corner reach");
  const Vector3 toSun = FromEuler(shade["sun"].Triple()) * -kForward;
  const Vector3 shadowColor = shade["shadow"].Rgb();
  const Vector3 cornerColor = shade["corner"].Rgb();
  const float reach = shade["reach"].Number();
  const Obstacles obstacles(model.VisibleMesh());

  for (int node = 0; node < std::ssize(model.nodes); ++node) {
    if (model.nodes[node].IsCollider()) continue;
    const Matrix4 toModel = model.ToModel(node, model.rest);
    for (auto& local : model.nodes[node].mesh) {
      if (model.materials[local.material].unlit) continue;
      const Triangle face = local.Transformed(toModel);
      // Shadow fades in as the face turns to the sun, in full from a dot product of 1/3; at 0.2 it
      // has 60% of its strength. Faces turned away get none, as they receive no sunlight to lose.
      const float sunlit = Clamp01(3 * glm::dot(face.Normal(), toSun));
      for (int corner = 0; corner < 3; ++corner) {
        const auto [point, openSky] = SampleCorner(obstacles, face, corner, reach);
        // Multiplies the colours already there, so baking the same model twice darkens it twice.
        local.colors[corner] *= Lerp(cornerColor, Vector3(1), openSky);
        if (sunlit > 0 && obstacles.Block(point, point + toSun * kSunDistance)) {
          local.colors[corner] *= Lerp(Vector3(1), shadowColor, sunlit);
        }
      }
    }
  }
}

}  // namespace tarvil::art
