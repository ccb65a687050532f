/*
 * Checks ray casts and moving bodies against shapes whose hit points can be worked out by hand.
 * Each test places colliders in a fresh scene and either asks Physics::Raycast directly, with no
 * step between a change and the query, or lets the world step and listens to onCollision. Expected
 * depths follow from the default shapes multiplied by the scale of their objects.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigidbody.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

// Reports the actual components on failure, which a bare comparison of distances would hide.
testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 0.005f) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

class Colliding : public WorldTest {
 protected:
  template <class T>
  static Handle<T> Place(Vector3 position, Vector3 scale = Vector3(1)) {
    const Handle<T> collider = Spawn<T>();
    collider->sceneObject->SetPosition(position);
    collider->sceneObject->SetLocalScale(scale);
    return collider;
  }
  // A quad has no thickness, so a body that is tested just at the end of each step could jump over
  // it.
  static Handle<MeshCollider> Wall(float z) {
    const auto wall = Place<MeshCollider>({0, 0, z}, {20, 20, 1});
    wall->mesh = Mesh::Quad();
    return wall;
  }
};

TEST_F(Colliding, AFarRayFindsEachShapeToTheMillimetre) {
  const Vector3 far(0, 0, 300);
  const auto mesh = Place<MeshCollider>(far, {1, 1, 4});
  mesh->mesh = Mesh::Box();
  const auto capsule = Place<CapsuleCollider>(far);
  capsule->direction = CapsuleCollider::Direction::Z;
  // Aside is the ray's offset from the axis and depth the distance from the centre to the surface
  // there. The head has radius 0.1, so at 0.06 the depth is sqrt(0.01 - 0.0036) = 0.08 and the
  // normal (0.6, 0, -0.8). The capsule adds 0.5 to the centre of its cap: 0.5 + 0.4 = 0.9.
  const struct {
    const char* name;
    Handle<Collider> collider;
    float aside, depth;
    Vector3 normal;
  } cases[] = {
      {"box", Place<BoxCollider>(far, {1, 1, 6}), 0.48f, 3, {0, 0, -1}},
      {"head", Place<SphereCollider>(far, Vector3(0.2f)), 0.06f, 0.08f, {0.6f, 0, -0.8f}},
      {"capsule", capsule, 0.3f, 0.9f, {0.6f, 0, -0.8f}},
      {"mesh", mesh, 0.48f, 2, {0, 0, -1}},
  };
  // The shapes share one place, so they are enabled one at a time, and each is destroyed after its
  // turn.
  for (const auto& each : cases) each.collider->SetEnabled(false);
  for (const auto& [name, collider, aside, depth, normal] : cases) {
    SCOPED_TRACE(name);
    collider->SetEnabled(true);
    // The direction is three units long on purpose: distances must not be scaled by it.
    const auto hit = Physics::Raycast({aside, 0, 0}, kForward * 3.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider);
    EXPECT_TRUE(IsNear(hit->point, {aside, 0, far.z - depth}));
    EXPECT_TRUE(IsNear(hit->normal, normal, 0.03f));
    EXPECT_NEAR(hit->distance, far.z - depth, 0.005f);
    EXPECT_FALSE(Physics::Raycast({aside, 0, 0}, kForward, far.z - depth - 0.02f));
    // At 1.75 times the offset the ray passes just outside: 0.105 against the head's radius of
    // 0.1.
    EXPECT_FALSE(Physics::Raycast({aside * 1.75f, 0, 0}, kForward));
    collider->sceneObject->DestroyNow();
  }
}

TEST_F(Colliding, ARayTakesTheNearestOfItsLayersAsThingsAreNow) {
  const auto wall = Wall(20);
  const auto figure = SceneObject::Create("Figure");
  const auto body = Spawn<BoxCollider>("Body", figure);
  body->center = {0, 0, 10};
  body->sceneObject->layer = Layer::Figures;
  Place<SphereCollider>({0, 0, 5})->sceneObject->layer = Layer::IgnoreRaycast;
  // This box surrounds the start of the rays and must not be hit from inside.
  Place<BoxCollider>({0.1f, 0.2f, 0.3f});
  const auto target = [](LayerMask layers = Physics::kDefaultLayers) {
    return Physics::Raycast({}, kForward, kInfinity, layers).value().collider;
  };

  EXPECT_EQ(target(), body);
  EXPECT_EQ(target(LayerMask::Of(Layer::Default)), wall);
  // A yaw of 90 swings the body's centre from z = 10 to x = 10, which clears the way to the wall.
  figure->SetEulerAngles({0, 90, 0});
  EXPECT_EQ(target(), wall);
  EXPECT_EQ(Physics::Raycast({}, kRight).value().collider, body);
  figure->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({}, kRight));
  EXPECT_FALSE(Physics::Raycast({}, {}));
}

TEST_F(Colliding, AFastBodyStopsAtAThinWallWithOrWithoutAShape) {
  const auto wall = Wall(30);
  // The body starts inside this box, which must not count as a collision.
  Place<BoxCollider>({0, 0, -0.2f});
  // Radius 0 stands for a body without a collider.
  for (const float radius : {0.0f, 0.05f}) {
    SCOPED_TRACE(radius);
    const auto tracer = Spawn<Rigidbody>();
    if (radius > 0) tracer->sceneObject->AddComponent<SphereCollider>()->radius = radius;
    std::vector<RaycastHit> hits;
    tracer->onCollision.Subscribe([&](const RaycastHit& hit) {
      hits.push_back(hit);
      tracer->sceneObject->SetActive(false);
    });
    tracer->velocity = kForward * 130.0f;
    StepFor(1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, wall);
    EXPECT_TRUE(IsNear(hits[0].point, {0, 0, 30}));
    // The centre stops one radius short of the wall: 29.95 for a radius of 0.05.
    EXPECT_TRUE(IsNear(tracer->sceneObject->GetPosition(), {0, 0, 30 - radius}, 0.01f));
  }
}

TEST_F(Colliding, AFallingBodyLandsOnceAndSlidesOn) {
  Place<BoxCollider>({0, -0.5f, 0}, {100, 1, 100});
  const auto ball = Place<SphereCollider>({0, 2, 0})->sceneObject->AddComponent<Rigidbody>();
  int landings = 0;
  ball->onCollision.Subscribe([&] { ++landings; });
  ball->useGravity = true;
  ball->velocity = kRight;
  StepFor(3);
  EXPECT_EQ(landings, 1);
  // The floor's top is at y = 0, so the ball rests at its radius, 0.5. Three seconds at speed 1
  // give x = 3, because contact takes nothing from the sideways speed.
  EXPECT_TRUE(IsNear(ball->sceneObject->GetPosition(), {3, 0.5f, 0}, 0.05f));
}

}  // namespace
}  // namespace tarvil
