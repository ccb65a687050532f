/*
 * Loads a small scene from text and steps it to check that an animator poses the model, that the
 * head's collider follows the pose, and that a float parameter turns the upper body. A second,
 * separate test reads the length of a packed sound.
 */
#include "engine/animation/animator.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/physics.h"
#include "scene_support/scene_source.h"
#include "support/log_capture.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

const std::string kFigure = R"(
- name: Figure
  use: battle/figure
  position: [0, 0, 50]
  rotation: [0, 180, 0]
  overrides:
    Head: {components: [SphereCollider: {radius: 0.15, center: [0, 0.14, 0.01]}]}
  components:
    - Animator:
        controller:
          base:
            states:
              Idle: {clip: battle/figure#lie_idle, loop: true}
              Dead: {clip: battle/figure#stand_death, turns: false}
            transitions:
              - {to: Dead, if: Death}
              - {from: Dead, to: Idle, if: not Death}
            turns: [{parameter: AngleX, object: Chest}]
          clips: {Idle: battle/figure#stand_idle}
)";

class AFigure : public WorldTest {
 protected:
  static bool HeadIsHitAt(float height) {
    // The ray starts at depth 0 with the head's own x and runs towards the figure at depth 50, so
    // the height is what gets tested.
    const auto hit = Physics::Raycast({ObjectNamed("Head")->GetPosition().x, height, 0}, kForward);
    return hit && hit->collider->sceneObject->name == "Head";
  }
};

TEST_F(AFigure, PlaysItsModelsClipsAndIsHitWhereItsPoseHasIt) {
  const LogCapture log;
  LoadSceneSource(kFigure);
  const auto animator = ComponentOn<Animator>("Figure");
  StepFor(4);
  // The state itself names lie_idle and the clips entry replaces it with stand_idle, so a hit at
  // 1.63 also shows that the replacement won.
  EXPECT_TRUE(HeadIsHitAt(1.63f));
  animator->SetFloat("AngleX", 30);
  Step();
  EXPECT_NEAR(SignedAngle(-kForward, ObjectNamed("ShotSpawn")->Forward(), kUp), 30, 2);

  animator->SetBool("Death", true);
  StepFor(1.5f);
  EXPECT_FALSE(HeadIsHitAt(1.63f));
  EXPECT_TRUE(HeadIsHitAt(0.2f));
  EXPECT_EQ(log.Lines(), std::vector<std::string>());
}

using PackedSounds = WorldTest;

TEST_F(PackedSounds, KnowTheirLength) { EXPECT_NEAR(LoadAsset<AudioClip>("sounds/music")->GetLength(), 24, 0.01f); }

}  // namespace
}  // namespace tarvil
