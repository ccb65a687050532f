/*
 * Plays timed routines frame by frame and checks how many frames they take, which values they
 * report and when their callbacks come. Frames last a sixtieth of a second, so 30 of them make
 * half a second. The helper tests move `target` with routines run on `host`; the later ones load
 * the scene in `kPanels` and drive its components through a time from 0 to 1. Where order matters,
 * callbacks append marks to a string that is compared at the end.
 */
#include <gmock/gmock.h>

#include "core/motion/animation_to_time.h"
#include "core/motion/animation_to_time_one_by_one.h"
#include "core/motion/progress_line.h"
#include "core/motion/timed_routine_helpers.h"
#include "core/motion/tools.h"
#include "engine/ui/canvas/canvas.h"
#include "scene_support/scene_source.h"
#include "support/log_capture.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using Helpers = TimedRoutineHelpers;

// Smaller than the 0.001 by which a play stops short, so reaching 0 or 1 exactly would fail the
// checks.
constexpr float kNear = 1e-4f;

class TimedMotion : public WorldTest {
 protected:
  TimedMotion() { Step(); }

  int FramesOf(const Routine& routine) {
    int frames = 0;
    // The limit turns a routine that does not end into a wrong count instead of a hang.
    for (; routine.IsRunning() && frames < 1000; ++frames) Step();
    return frames;
  }

  const Handle<Component> host = Spawn<Component>("Host");
  const Handle<SceneObject> target = SceneObject::Create("Target");
};

TEST_F(TimedMotion, MovesArriveExactlyAndThenCallBack) {
  int ends = 0;
  const Helpers::OnEnd count = [&](const Handle<SceneObject>& object) { ends += object == target; };
  EXPECT_EQ(FramesOf(Helpers::ScaleTranformTo(*host, target, 1, 1, count)), 0);
  EXPECT_EQ(FramesOf(Helpers::ScaleTranformTo(*host, target, 3, 0, count)), 2);
  EXPECT_EQ(target->GetLocalScale(), Vector3(3));
  EXPECT_EQ(FramesOf(Helpers::MovingSpeedTransformTo(*host, target, {}, 1, count)), 1);
  EXPECT_EQ(FramesOf(Helpers::MovingTransformTo(*host, target, {0, 6, 0}, 0.5f, count)), 30);
  // From y 6 to 1.5 at one unit a frame takes four full steps and a half one, hence 5 frames.
  EXPECT_EQ(FramesOf(Helpers::MovingSpeedTransformTo(*host, target, {0, 1.5f, 0}, 60, count)), 5);
  EXPECT_EQ(target->GetPosition(), Vector3(0, 1.5f, 0));
  EXPECT_EQ(ends, 5);

  Helpers::MovingTransformTo(*host, target, {}, 1, count);
  // Hiding the host ends its routine without the callback, so `ends` stays 5.
  host->sceneObject->SetActive(false);
  StepFor(2);
  EXPECT_EQ(ends, 5);
}

TEST_F(TimedMotion, ValuesOvershootOnlyInTheRoutineAndColoursNever) {
  std::vector<float> values;
  const Callback<float> record = [&](float value) { values.push_back(value); };
  FramesOf(Helpers::ChageFloatToTime2(*host, kFrame / 2, true, record));
  // One frame is twice the duration, so the first value is 1 - 2 = -1 before the closing 0.
  EXPECT_THAT(values, ElementsAre(-1, 0));

  values.clear();
  const auto wait = [](Callback<float> report) -> Routine { co_await ChangeFloatToTime(kFrame * 2.5f, false, report); };
  // Each frame adds 1 / 2.5 = 0.4. Three values need only two steps, since the first is reported
  // as the routine starts.
  EXPECT_EQ(FramesOf(wait(record)), 2);
  EXPECT_THAT(values, ElementsAre(FloatNear(0.4f, kNear), FloatNear(0.8f, kNear), 1));

  const auto image = target->AddComponent<Image>();
  EXPECT_EQ(FramesOf(Helpers::ChangeColorGraphic(*host, image, Color::Clear(), kFrame * 2.5f)), 3);
  EXPECT_EQ(image->GetColor(), Color::Clear());
}

TEST_F(TimedMotion, ASequenceStartsEachRoutineAfterTheOneBefore) {
  std::string order;
  const auto note = [&](char mark) { return Helpers::OnEnd([&order, mark] { order += mark; }); };
  Helpers::StartRoutineSequence(*host, {}, note('0'));
  EXPECT_EQ(order, "0");
  // The parts are given as functions so that each wait starts in its turn: 60 + 30 = 90 frames,
  // where waits started together would take 60.
  const Routine all =
      Helpers::StartRoutineSequence(*host,
                                    {[&] { return Helpers::WaitForSecondCallback(*host, 1, note('a')); },
                                     [&] { return Helpers::WaitForSecondCallback(*host, 0.5f, note('b')); }},
                                    note('!'));
  EXPECT_EQ(FramesOf(all), 90);
  EXPECT_EQ(order, "0ab!");
}

TEST_F(TimedMotion, AnInstanceIsShownAtItsRootOnTheGivenLayer) {
  SceneObject::Create("Child", target)->layer = Layer::Effects;
  target->SetActive(false);
  target->SetLocalScale(Vector3(2));
  const auto plain = Tools::CreateInstance(target, host->sceneObject);
  EXPECT_TRUE(plain->IsActiveInHierarchy());
  EXPECT_EQ(plain->GetLocalScale(), Vector3(1));
  EXPECT_EQ(plain->Find("Child")->layer, Layer::Effects);
  EXPECT_EQ(Tools::CreateInstance(target, host->sceneObject, Layer::Preview)->Find("Child")->layer, Layer::Preview);
}

// "@" refers to the same object and "@Name" to another one. Open moves x from 0 to 100 in two
// seconds, so half of the clip is x 50.
const std::string kPanels = R"(
- name: Panel
  components:
    - CanvasGroup
    - AnimationToTimeChangeCanvasGroup: {canvasGroup: "@", endAlpha: 1}
- name: Bar
  components:
    - Image
    - ProgressLine: {imageProgress: "@", revers: true}
    - AnimationToTimeFloat: {end: 1, isReverce: true, floatTweenCallback: "@Bar.SetProgress"}
- name: Both
  components:
    - AnimationToTimeMassive: {anumations: ["@Panel", "@Bar"], timeScale: 2}
    - AnimationToTimeOneByOne:
        animations: [{animation: "@Panel", duration: 0.5}, {duration: 9}, {animation: "@Bar", duration: 0.5, delayBefore: 1}]
- name: Door
  components:
    - AnimationToTime: {animator: "@", animationName: Open}
    - Animator:
        controller: {states: {Shut: {}, Open: {clip: {tracks: [{property: localPosition.x, keys: [[0, 0], [2, 100]]}]}}}}
)";

TEST_F(TimedMotion, APlayStopsJustShortAndEachElementAddsItsOwnDirection) {
  LoadSceneSource(kPanels);
  const auto both = ComponentOn<AnimationToTimeMassive>("Both");
  both->sceneObject->SetActive(false);
  EXPECT_NEAR(FramesOf(host->StartRoutine(both->PlayToTime(1, nullptr, true))), 30, 1);
  EXPECT_NEAR(ComponentOn<CanvasGroup>("Panel")->GetAlpha(), 0.001f, kNear);
  // Two reversals cancel out: time 0.001 gives the bar 0.999, which ProgressLine turns back into
  // 0.001.
  EXPECT_NEAR(ComponentOn<Image>("Bar")->GetFillAmount(), 0.001f, kNear);

  // Starting at the end leaves nothing to play, yet the end value is still set.
  both->min = 1;
  EXPECT_EQ(FramesOf(both->PlayToTime(1)), 0);
  EXPECT_NEAR(ComponentOn<CanvasGroup>("Panel")->GetAlpha(), 0.999f, kNear);

  const LogCapture log;
  const Routine orphan = host->StartRoutine(ComponentOn<ChangeValueToTime>("Panel")->PlayToTime(1));
  ObjectNamed("Panel")->DestroyNow();
  EXPECT_EQ(FramesOf(orphan), 1);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TimedMotion, OneByOneRewindsAllAndPlaysEachAfterItsDelay) {
  LoadSceneSource(kPanels);
  const auto player = ComponentOn<AnimationToTimeOneByOne>("Both");
  const auto bar = ComponentOn<ITime>("Bar");
  std::string order;
  player->OnStartPlayAnimation = [&] { order += '('; };
  player->OnEndPlayAnimation = [&] { order += ')'; };
  player->OnEndAnimation = [&] { order += '.'; };
  bar->SetTime(1);
  player->StartOneByOne();
  EXPECT_EQ(order, "");
  // Panel plays until 0.5, the entry without an animation is skipped along with its 9 seconds, and
  // Bar's delay runs until 1.5. Bar's time is already 0 because the start rewound it.
  StepFor(1.4f);
  EXPECT_EQ(order, "()");
  EXPECT_EQ(bar->GetTime(), 0);
  StepFor(0.8f);
  EXPECT_EQ(order, "()().");
  EXPECT_EQ(bar->GetTime(), 0.999f);
}

TEST_F(TimedMotion, AnAnimatorIsHeldAtTheTimeAlsoAfterBeingHidden) {
  LoadSceneSource(kPanels);
  const auto door = ObjectNamed("Door");
  const auto time = door->GetComponent<AnimationToTime>();
  time->SetTime(0.5f);
  EXPECT_EQ(door->GetLocalPosition().x, 50);
  StepFor(1);
  EXPECT_EQ(door->GetLocalPosition().x, 50);

  door->SetActive(false);
  // Has no effect until the object is shown again; x then stands at 99, not 100, because the clip
  // is held just before its end.
  time->SetTime(1);
  EXPECT_EQ(door->GetLocalPosition().x, 50);
  door->SetActive(true);
  EXPECT_NEAR(door->GetLocalPosition().x, 99, kNear);
}

}  // namespace
}  // namespace tarvil
