/*
 * Drives clips and controllers, written as JSON, over a small tree of objects and reads the result
 * back from transforms and a component. A test parses its data, hands it to an Animation or
 * Animator on the root, sets parameters or plays a clip, then steps the world's clock by frames.
 * The fixture's tree, with an arm and a hand below the root, is what the tracks write to. Events
 * and state behaviours reach code through two reflected types that count their calls.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/assets/scene_reader.h"
#include "support/log_capture.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

struct Puppet : Component {
  void Blink() { ++blinks; }
  // Destroys the object from inside an event callback, while the animation that made the call is
  // still at work.
  void Vanish() { sceneObject->DestroyNow(); }

  Color tint;
  int blinks = 0;
};

struct CountsEntries : StateBehaviour {
  void OnStateEnter(Animator&) override { ++entries; }

  int entries = 0;
};

// The JSON finds members by these names: a track writes `Puppet.tint`, and an event calls `Blink`
// or `Vanish`.
TARVIL_REFLECT(Puppet, Component) {
  TARVIL_FIELDS(tint);
  TARVIL_METHODS(Blink, Vanish);
}
TARVIL_REFLECT(CountsEntries, StateBehaviour) {}

template <class T>
Ref<T> Parse(std::string_view json) {
  // Data that does not hold together throws DocumentError from here, before an object is given the
  // clip or controller.
  return SceneReader().Read<Ref<T>>(Json::Parse(json));
}

// Tolerance for values read in mid-motion, where frame times add up with rounding. Values held at
// an end are compared exactly.
constexpr float kNear = 1e-3f;

class Animating : public WorldTest {
 protected:
  Handle<Animation> WithClip(std::string_view json) {
    const auto animation = root->AddComponent<Animation>();
    animation->AddClip(Parse<AnimationClip>(json), "Clip");
    return animation;
  }

  /// Each state shows as a height of the arm; shooting also moves the hand.
  Handle<Animator> WithSoldier() {
    // Idle stands first and is where the soldier starts. The heights 1, 2 and -9 tell the states
    // apart, and the general fade of 0 switches at once, except into Dead, which takes a second.
    // Transitions without `from` hold in more than one state, so Shoot can also start again from
    // itself.
    const auto animator = root->AddComponent<Animator>();
    animator->SetController(Parse<AnimatorController>(R"({
      "triggers": ["Shoot"], "fade": 0,
      "states": {
        "Idle": {"loop": true, "clip": {"tracks": [{"object": "Arm", "property": "localPosition.y", "keys": [[0, 1]]}]}},
        "Shoot": {"next": "Idle", "behaviours": [{"CountsEntries": {}}], "clip": {"tracks": [
          {"object": "Arm", "property": "localPosition.y", "keys": [[0, 2], [0.5, 2]]},
          {"object": "Arm/Hand", "property": "localPosition.z", "keys": [[0, 0], [0.5, 5]]}]}},
        "Dead": {"turns": false, "events": [{"time": 1.5, "call": "Blink"}],
                 "clip": {"tracks": [{"object": "Arm", "property": "localPosition.y", "keys": [[0, -9]]}]}}},
      "transitions": [
        {"to": "Dead", "if": "Death", "fade": 1},
        {"from": "Dead", "to": "Idle", "if": "not Death"},
        {"to": "Shoot", "if": ["Shoot", "Ammo > 0", "not Death"]}],
      "turns": [{"parameter": "AngleX", "object": "Arm"}]})"));
    return animator;
  }

  // The order of these members matters, as each object needs its parent made first. Tracks name
  // "Arm" although Body lies between it and the root.
  const Handle<SceneObject> root = SceneObject::Create("Root");
  const Handle<SceneObject> arm = SceneObject::Create("Arm", SceneObject::Create("Body", root));
  const Handle<SceneObject> hand = SceneObject::Create("Hand", arm);
  const Handle<Puppet> puppet = root->AddComponent<Puppet>();
};

TEST_F(Animating, AClipDrivesPartsOfPropertiesAndLetsGoAtItsEnd) {
  // The clip's ease In holds for tracks without their own. With no length given, the last key ends
  // the clip at 1 second.
  const auto animation = WithClip(R"({"ease": "In", "tracks": [
    {"object": "Arm", "property": "localPosition.x", "keys": [[0, 10], [1, 20]], "ease": "Linear"},
    {"property": "Puppet.tint", "keys": [[0, "#00000000"], [1, "#FF0000FF"]]},
    {"object": "Hand", "property": "active", "keys": [[0, false], [0.6, true]]}]})");
  // The track drives x alone, so this 7 in y has to survive.
  arm->SetLocalPosition({0, 7, 0});
  animation->Play("Clip");
  // Play already applies time 0, before a frame has passed.
  EXPECT_EQ(arm->GetLocalPosition(), Vector3(10, 7, 0));
  StepFor(0.5f);
  EXPECT_NEAR(arm->GetLocalPosition().x, 15, kNear);
  // Halfway, ease In gives 0.5 * 0.5 = 0.25, while the linear arm is at 15. The hand's flag does
  // not blend: it stays false until its key at 0.6.
  EXPECT_NEAR(puppet->tint.a, 0.25f, kNear);
  EXPECT_FALSE(hand->IsActiveSelf());
  StepFor(0.6f);
  EXPECT_EQ(arm->GetLocalPosition().x, 20);
  EXPECT_TRUE(hand->IsActiveSelf());
  EXPECT_FALSE(animation->IsPlaying());

  // Sampling poses the object without playing: 10 + 10 * 0.25 = 12.5, and the frame that follows
  // does not move it on.
  animation->Sample("Clip", 0.25f);
  Step();
  EXPECT_EQ(arm->GetLocalPosition().x, 12.5f);
}

TEST_F(Animating, EventsComeOnceARoundAndMayDestroyTheObject) {
  const auto animation = WithClip(R"({"loop": true, "length": 0.5, "events": [{"time": 0, "call": "Blink"}]})");
  animation->Play("Clip");
  // The event at time 0 falls due at 0, 0.5 and 1 second, so 1.25 seconds hold three calls.
  StepFor(1.25f);
  EXPECT_EQ(puppet->blinks, 3);

  const LogCapture log;
  // Both events fall due at the same time. The first destroys the object, so the second has to be
  // dropped without a line in the log.
  animation->AddClip(
      Parse<AnimationClip>(R"({"events": [{"time": 0.1, "call": "Vanish"}, {"time": 0.1, "call": "Blink"}]})"), "Last");
  animation->Play("Last");
  StepFor(0.2f);
  EXPECT_FALSE(root);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Animating, ATriggerWaitsForItsConditionsAndIsUsedOnce) {
  const auto animator = WithSoldier();
  // Ammo is still 0, so the trigger stays set and waits. It takes effect on the first frame after
  // Ammo becomes 3.
  animator->SetTrigger("Shoot");
  Step();
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetInteger("Ammo", 3);
  StepFor(0.25f);
  EXPECT_NEAR(hand->GetLocalPosition().z, 2.5f, kNear);
  // Triggered during Shoot, the state starts over: 0.1 seconds at 10 units a second give 1, where
  // going on would give 3.5.
  animator->SetTrigger("Shoot");
  StepFor(0.1f);
  EXPECT_NEAR(hand->GetLocalPosition().z, 1, kNear);

  StepFor(0.5f);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(arm->GetLocalPosition().y, 1);
  // Idle has no track for the hand, so leaving Shoot must put back the value it had before.
  EXPECT_EQ(hand->GetLocalPosition().z, 0);
  EXPECT_EQ(animator->GetController()->states["Shoot"].behaviours[0].As<CountsEntries>()->entries, 2);
}

TEST_F(Animating, AFlagFadesIntoItsStateOnceAndHidingResetsIt) {
  const auto animator = WithSoldier();
  animator->SetFloat("AngleX", 40);
  Step(5);
  EXPECT_NEAR(arm->GetEulerAngles().y, 40, kNear);

  animator->SetBool("Death", true);
  StepFor(0.5f);
  // Halfway through the fade the height is 1 + 0.5 * (-9 - 1) = -4. Dead takes no turns, so the
  // angle fades too, from 40 to 20.
  EXPECT_NEAR(arm->GetLocalPosition().y, -4, kNear);
  EXPECT_NEAR(arm->GetEulerAngles().y, 20, kNear);
  StepFor(3);
  EXPECT_EQ(arm->GetLocalPosition().y, -9);
  // Death stays true all the while. If it led into Dead again and again, the event at 1.5 seconds
  // would not come exactly once.
  EXPECT_EQ(puppet->blinks, 1);

  root->SetActive(false);
  // Setting the flag again while hidden does not count either: the arm is expected back at Idle's
  // 1, not on its way to -9.
  animator->SetBool("Death", true);
  Step();
  root->SetActive(true);
  Step();
  EXPECT_EQ(arm->GetLocalPosition().y, 1);
}

TEST_F(Animating, AnotherControllerKeepsTheParametersAndNoneStopsIt) {
  const auto animator = WithSoldier();
  // The first controller has no condition on Weapon, yet the value must be there for the next one.
  animator->SetInteger("Weapon", 2);
  Step();
  animator->SetController(Parse<AnimatorController>(R"({"fade": 0, "states": {"Wait": {}, "Armed": {}},
                                                        "transitions": [{"to": "Armed", "if": "Weapon == 2"}]})"));
  Step();
  EXPECT_TRUE(animator->IsInState("Armed"));
  // Neither new state has a clip, so the arm returns to the height it had before it was animated.
  EXPECT_EQ(arm->GetLocalPosition().y, 0);
  animator->SetController(nullptr);
  Step();
  EXPECT_FALSE(animator->IsInState("Armed"));
}

TEST_F(Animating, MistakesInTheDataAreRefused) {
  // In turn: a misspelt property, a part that a vector lacks, an unknown component, keys out of
  // time order and a track without keys.
  for (const char* track :
       {R"({"property": "localPositon", "keys": [[0, 1]]})", R"({"property": "localPosition.w", "keys": [[0, 1]]})",
        R"({"property": "Poppet.tint", "keys": [[0, 1]]})", R"({"property": "localScale", "keys": [[1, 1], [0, 2]]})",
        R"({"property": "localScale"})"}) {
    EXPECT_THROW(Parse<AnimationClip>(fmt::format(R"({{"tracks": [{}]}})", track)), DocumentError) << track;
  }
  // The only state is A, so going to B or giving B a clip is refused, as is a condition with a
  // single `=`.
  for (const char* rest :
       {R"("transitions": [{"to": "B"}])", R"("transitions": [{"to": "A", "if": "x = 1"}])", R"("clips": {"B": {}})"}) {
    EXPECT_THROW(Parse<AnimatorController>(fmt::format(R"({{"states": {{"A": {{}}}}, {}}})", rest)), DocumentError)
        << rest;
  }
}

}  // namespace
}  // namespace tarvil
