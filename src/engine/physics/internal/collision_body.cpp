/*
 * Keeps a Bullet shape in step with a scene object and tests rays and moving convex bodies against
 * it. Follow must run before a test, since it sets the shape, rotation, centre and box that Cast
 * and Sweep read. Both first clip the way to the box, then let Bullet test that short stretch with
 * the body's centre as the origin, and last turn Bullet's fraction back into a distance along the
 * whole way.
 */
#include "engine/physics/internal/collision_body.h"

#include <variant>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

namespace tarvil::inline engine {
namespace {

/// Casts start this far outside a body's box.
constexpr float kClearance = 0.05f;
/// A scale that is worked out from a moving hierarchy wavers by less than this.
constexpr float kScaleTolerance = 1e-5f;

btVector3 ToBullet(Vector3 vector) { return {vector.x, vector.y, vector.z}; }
Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

/// A part of a ray, by distance from its origin.
struct Stretch {
  float start;
  float end;
};

/// The part of the ray inside the box, when that is grown by `margin` on every side.
std::optional<Stretch> Clip(const Ray& ray, float distance, const Bounds& box, Vector3 margin) {
  if (box.IsEmpty()) return std::nullopt;
  const Vector3 toMin = box.min - margin - ray.origin;
  const Vector3 toMax = box.max + margin - ray.origin;
  Stretch inside{0, distance};
  for (int axis = 0; axis < 3; ++axis) {
    const float rate = ray.direction[axis];
    // A ray parallel to these two faces is between them all along or not at all, and dividing by
    // its rate would fail.
    if (rate == 0) {
      if (toMin[axis] > 0 || toMax[axis] < 0) return std::nullopt;
      continue;
    }
    // The ray enters by the face it meets first. From 0 along +x, a box from 4 to 6 with a margin
    // of 0.05 leaves 3.95 to 6.05.
    inside.start = std::max(inside.start, (rate > 0 ? toMin : toMax)[axis] / rate);
    inside.end = std::min(inside.end, (rate > 0 ? toMax : toMin)[axis] / rate);
  }
  return inside.start < inside.end ? std::optional(inside) : std::nullopt;
}

/// A mesh's triangles at one scale, with the tree that finds them.
class TriangleTree {
 public:
  TriangleTree(const Mesh& mesh, Vector3 scale) {
    const auto indices = mesh.Indices();
    const auto corner = [&](size_t i) { return ToBullet(mesh.Vertices()[indices[i]].position * scale); };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    // Bullet builds the tree in this constructor, so the triangles must all be there already;
    // hence the optional.
    shape.emplace(&triangles, true);
  }

  btCollisionShape& Get() { return *shape; }

 private:
  // The shape keeps a pointer to these, so they are declared first and destroyed last.
  btTriangleMesh triangles;
  std::optional<btBvhTriangleMeshShape> shape;
};

}  // namespace

struct CollisionBody::Shape {
  /// Null for a mesh without triangles. A change of size reuses the memory, so animating one allocates nothing.
  btCollisionShape* Build(const Solid& solid, Vector3 scale) {
    // A mirrored object has a negative scale, but half sizes must not be negative.
    const Vector3 half = glm::abs(solid.size * scale) * 0.5f;
    switch (solid.kind) {
      case Solid::Kind::Box:
        return BuildBox(half);
      case Solid::Kind::Sphere:
        return &storage.emplace<btSphereShape>(std::max({half.x, half.y, half.z}));
      case Solid::Kind::Capsule:
        return BuildCapsule(half, solid.axis);
      default:
        if (!solid.mesh || solid.mesh->Indices().size() < 3) return nullptr;
        return &storage.emplace<TriangleTree>(*solid.mesh, scale).Get();
    }
  }

  btCollisionShape* BuildBox(Vector3 half) {
    btBoxShape& box = storage.emplace<btBoxShape>(ToBullet(half));
    // The usual margin would round its edges off by centimetres.
    constexpr float kEdgeRadius = 0.002f;
    box.setMargin(std::min(box.getMargin(), kEdgeRadius));
    return &box;
  }

  btCollisionShape* BuildCapsule(Vector3 half, int axis) {
    const float radius = std::max(half[(axis + 1) % 3], half[(axis + 2) % 3]);
    // Bullet's capsule height leaves out the round ends: half sizes (0.5, 1, 0.5) along Y give
    // radius 0.5 and shaft 1. A capsule shorter than it is wide becomes a sphere.
    const float shaft = 2 * std::max(half[axis] - radius, 0.0f);
    if (axis == 0) return &storage.emplace<btCapsuleShapeX>(radius, shaft);
    if (axis == 1) return &storage.emplace<btCapsuleShape>(radius, shaft);
    return &storage.emplace<btCapsuleShapeZ>(radius, shaft);
  }

  /// Tests are made around the body's own centre, where floats are finest.
  btTransform At(Vector3 position) const { return btTransform(rotation, ToBullet(position)); }

  std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btCapsuleShapeX, btCapsuleShapeZ,
               TriangleTree>
      storage;
  // Points into `storage`, so each new emplace there must be followed by setting this again. Null
  // when there is nothing to hit.
  btCollisionShape* built = nullptr;
  btCollisionObject object;
  btQuaternion rotation = btQuaternion::getIdentity();
  Vector3 center;
};

CollisionBody::CollisionBody() : shape(std::make_unique<Shape>()) {}
CollisionBody::~CollisionBody() = default;

void CollisionBody::Follow(const SceneObject& object, const Solid& newSolid) {
  // An empty `solid` differs from any solid, so the first call builds a shape even if the
  // placement versions agree.
  const bool isReshaped = solid != newSolid;
  if (std::exchange(placementVersion, object.PlacementVersion()) == object.PlacementVersion() && !isReshaped) return;

  const Vector3 newScale = object.GetWorldScale();
  // `scale` is the one last built with, so small drifts add up until they pass the tolerance.
  if (isReshaped || glm::distance(scale, newScale) > kScaleTolerance) {
    solid = newSolid;
    scale = newScale;
    shape->built = scale.x * scale.y * scale.z != 0 ? shape->Build(newSolid, scale) : nullptr;
  }
  // Emptied before the early return, so that Clip refuses a body without a shape.
  bounds = {};
  if (!shape->built) return;

  const Quaternion rotation = glm::normalize(object.GetRotation());
  shape->rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
  shape->center = object.TransformPoint(newSolid.center);
  // Bullet turns hit normals into world space by this transform, so its rotation must match that
  // of the tests.
  shape->object.setWorldTransform(shape->At({}));
  btVector3 min;
  btVector3 max;
  shape->built->getAabb(shape->At(shape->center), min, max);
  bounds = {FromBullet(min), FromBullet(max)};
}

bool CollisionBody::IsConvex() const { return shape->built && shape->built->isConvex(); }

std::optional<RaycastHit> CollisionBody::Cast(const Ray& ray, float distance) {
  const auto stretch = Clip(ray, distance, bounds, Vector3(kClearance));
  if (!stretch) return std::nullopt;
  const btTransform from = shape->At(ray.PointAt(stretch->start) - shape->center);
  const btTransform to = shape->At(ray.PointAt(stretch->end) - shape->center);

  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  btCollisionWorld::rayTestSingle(from, to, &shape->object, shape->built, shape->At({}), result);
  // At fraction 0 the ray starts on or in a convex solid, which is then passed over; a mesh keeps
  // such a hit.
  if (!result.hasHit() || (IsConvex() && result.m_closestHitFraction <= 0)) return std::nullopt;

  // On a stretch from 3.95 to 6.05, a fraction of 0.5 is a distance of 5.
  const float reached = Lerp(stretch->start, stretch->end, result.m_closestHitFraction);
  return RaycastHit{nullptr, ray.PointAt(reached), Normalized(FromBullet(result.m_hitNormalWorld)), reached};
}

std::optional<RaycastHit> CollisionBody::Sweep(const CollisionBody& mover, Vector3 direction, float distance) {
  const Ray way{mover.shape->center, direction};
  // Growing the box by half the mover's size lets the path of its centre stand for the whole
  // mover.
  const auto stretch = Clip(way, distance, bounds, mover.bounds.Size() * 0.5f + kClearance);
  if (!stretch) return std::nullopt;
  const btTransform from = mover.shape->At(way.PointAt(stretch->start) - shape->center);
  const btTransform to = mover.shape->At(way.PointAt(stretch->end) - shape->center);

  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  // The cast holds only for a convex mover, which the caller must check with IsConvex.
  btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(mover.shape->built), from, to, &shape->object,
                                      shape->built, shape->At({}), result, 0);
  if (!result.hasHit()) return std::nullopt;
  return RaycastHit{nullptr, FromBullet(result.m_hitPointWorld) + shape->center,
                    Normalized(FromBullet(result.m_hitNormalWorld)),
                    Lerp(stretch->start, stretch->end, result.m_closestHitFraction)};
}

}  // namespace tarvil::inline engine
