/*
 * Cuts the triangles of nearby meshes to the projector's box and draws the pieces as a decal.
 * `Project` finds the meshes and `PrintOn` clips each one in box space, where the box is the unit
 * cube and its sides are plain limits on an axis. The pieces are kept in the mesh's own space, so
 * `AddTriangles` only has to place them in the world each time. It also projects again first when
 * the aim has changed.
 */
#include "engine/render/effects/projector.h"

#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"

namespace tarvil::inline engine {
namespace {

const Bounds kUnitBox{Vector3(0), Vector3(1)};
/// The print is lifted towards the camera by this share of its distance, which keeps it in front of its surface.
constexpr float kLift = 0.001f;

using Polygon = std::vector<Vector3>;

/// Keeps the side of the plane `point[axis] == limit` that `sign` points to.
Polygon Cut(const Polygon& polygon, int axis, float limit, float sign) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector3 from = polygon[i];
    const Vector3 to = polygon[(i + 1) % polygon.size()];
    const float fromHeight = (from[axis] - limit) * sign;
    const float toHeight = (to[axis] - limit) * sign;
    if (fromHeight >= 0) kept.push_back(from);
    // The edge crosses the plane, so the crossing point becomes a corner. Heights of 0.25 and
    // -0.75 put it at 0.25 / 1 = a quarter of the way. The two heights lie on different sides, so
    // the divisor is never zero.
    if ((fromHeight >= 0) != (toHeight >= 0)) kept.push_back(Lerp(from, to, fromHeight / (fromHeight - toHeight)));
  }
  return kept;
}

/// The part of a triangle that is in the unit box, unless it faces away.
Polygon InsideUnitBox(Vector3 a, Vector3 b, Vector3 c) {
  const Bounds bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
  // The box's z runs along the projection, so a triangle that faces the projector has a normal
  // with negative z. Those seen edge-on are dropped too.
  if (!bounds.Overlaps(kUnitBox) || glm::cross(b - a, c - a).z >= 0) return {};
  Polygon polygon{a, b, c};
  // On each axis the first cut keeps what is at or above 0, the second what is at or below 1. Once
  // nothing is left, the further cuts return nothing.
  for (int axis = 0; axis < 3; ++axis) polygon = Cut(Cut(polygon, axis, 0, 1), axis, 1, -1);
  return polygon;
}

std::vector<MeshVertex> PrintOn(const Mesh& mesh, const Matrix4& meshToBox) {
  const Matrix4 boxToMesh = glm::inverse(meshToBox);
  // The box in mesh space, to skip whole clusters before any of their corners is transformed.
  const Bounds reach = kUnitBox.Transformed(boxToMesh);
  const auto cornerAt = [&](uint32_t index) {
    return Vector3(meshToBox * Vector4(mesh.Vertices()[mesh.Indices()[index]].position, 1));
  };
  std::vector<MeshVertex> corners;
  for (const Mesh::Cluster& cluster : mesh.Clusters()) {
    if (!cluster.bounds.Overlaps(reach)) continue;
    for (uint32_t i = cluster.firstIndex; i < cluster.firstIndex + cluster.indexCount; i += 3) {
      const Polygon polygon = InsideUnitBox(cornerAt(i), cornerAt(i + 1), cornerAt(i + 2));
      // Cutting a triangle by planes leaves a convex polygon, so a fan from its first corner fills
      // it: 5 corners give 3 triangles. An empty one gives none.
      for (size_t fan = 2; fan < polygon.size(); ++fan) {
        for (const Vector3& point : {polygon[0], polygon[fan - 1], polygon[fan]}) {
          // The x and y in the unit box serve directly as the texture coordinates.
          corners.push_back({.position = boxToMesh * Vector4(point, 1), .uv = point});
        }
      }
    }
  }
  return corners;
}

}  // namespace

TARVIL_REFLECT(Projector, EffectRenderer) { TARVIL_FIELDS(size, nearClipPlane, farClipPlane, ignoreLayers, color); }

void Projector::AddTriangles(const Camera& camera, std::vector<MeshVertex>& corners) {
  const Aim current{sceneObject->GetPosition(), sceneObject->GetRotation(), {size, nearClipPlane, farClipPlane}};
  // `aim` is empty before the first draw, so that draw always projects.
  if (std::exchange(aim, current) != current) Project();

  const Vector3 eye = camera.sceneObject->GetPosition();
  for (const Print& print : prints) {
    // The print of a disabled mesh is skipped but kept, and shows again once the mesh is enabled.
    if (!print.surface || !print.surface->IsActiveAndEnabled()) continue;
    const SceneObject& surface = *print.surface->sceneObject;
    if (!camera.cullingMask.Has(surface.layer)) continue;
    for (const MeshVertex& corner : print.corners) {
      // At a distance of 10 the lift is 0.01. It goes along the line of sight, so the print does
      // not shift in the picture.
      const Vector3 position = Lerp(surface.TransformPoint(corner.position), eye, kLift);
      corners.push_back({.position = position, .uv = corner.uv, .color = Color32::Of(color)});
    }
  }
}

void Projector::Project() {
  prints.clear();
  // A box without volume has no inverse to project with.
  if (size <= 0 || farClipPlane <= nearClipPlane) return;
  Matrix4 boxToWorld = glm::translate(Matrix4(1), aim->position) * glm::mat4_cast(aim->rotation);
  // Centres the box on the forward axis: with a size of 0.3, x from 0 to 1 becomes -0.15 to 0.15,
  // and z runs from the near plane to the far one.
  boxToWorld = glm::translate(boxToWorld, {-size / 2, -size / 2, nearClipPlane});
  boxToWorld = glm::scale(boxToWorld, {size, size, farClipPlane - nearClipPlane});
  const Bounds reach = kUnitBox.Transformed(boxToWorld);

  for (Renderer* renderer : Stage::Current().renderers) {
    auto* surface = dynamic_cast<MeshRenderer*>(renderer);
    if (!surface || ignoreLayers.Has(surface->sceneObject->layer) || !surface->GetBounds().Overlaps(reach)) continue;
    // Read from right to left: from the mesh to the world, then into the box.
    auto corners = PrintOn(*surface->mesh, glm::inverse(boxToWorld) * surface->sceneObject->LocalToWorld());
    if (!corners.empty()) prints.push_back({surface, std::move(corners)});
  }
}

}  // namespace tarvil::inline engine
