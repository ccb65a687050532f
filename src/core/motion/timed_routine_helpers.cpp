/*
 * Spreads changes of scale, position, colour or a plain number over frames, and lets a callback
 * follow a wait. Timed loops add up the `ShareOf` each frame until the whole is covered, and
 * `onEnd` comes last. Both helpers for coloured objects run `ChangeColor` with a setter of their
 * own. `ChangeFloatToTime` does similar counting as a wait that is polled for its end.
 */
#include "core/motion/timed_routine_helpers.h"

#include "engine/render/renderer.h"
#include "engine/ui/graphics/graphic.h"

namespace tarvil::inline core {
namespace {

// The distance at which a change of scale or position counts as done. One that starts this close
// skips its loop and goes straight to `onEnd`.
constexpr float kCloseEnough = 0.001f;

float Directed(float value, bool isReverce) { return isReverce ? 1 - value : value; }

}  // namespace

// Each of these is awaited by its host, or run by it, and so never outlives the host it is lent.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)

Routine TimedRoutineHelpers::ScaleTranformTo(Component&, Handle<SceneObject> tr, float scaleTo, float duration,
                                             OnEnd onEnd) {
  const Vector3 target(scaleTo);
  // Measured once, before the loop: a share of the remaining distance would shrink with each step
  // and slow the change down.
  const float whole = glm::distance(target, tr->GetLocalScale());
  for (float distance = whole; distance > kCloseEnough;) {
    distance = glm::distance(target, tr->GetLocalScale());
    tr->SetLocalScale(MoveTowards(tr->GetLocalScale(), target, whole * ShareOf(Time::Delta(), duration)));
    co_await EndOfFrame();
  }
  onEnd(tr);
}

Routine TimedRoutineHelpers::MovingTransformTo(Component&, Handle<SceneObject> tr, Vector3 movingTo, float time,
                                               OnEnd onEnd) {
  const float whole = glm::distance(movingTo, tr->GetPosition());
  for (float distance = whole; distance > kCloseEnough;) {
    // With 10 units to go in 2 seconds, a frame of 0.1 s moves it by 0.5. `MoveTowards` stops at
    // the target, so a long frame does not carry it past.
    tr->SetPosition(MoveTowards(tr->GetPosition(), movingTo, whole * ShareOf(Time::Delta(), time)));
    distance = glm::distance(movingTo, tr->GetPosition());
    co_await NextFrame();
  }
  onEnd(tr);
}

Routine TimedRoutineHelpers::MovingSpeedTransformTo(Component&, Handle<SceneObject> tr, Vector3 movingTo, float speed,
                                                    OnEnd onEnd) {
  for (bool hasArrived = false; !hasArrived;) {
    // Judged by the step and not by reading back, since a rectangle gives its position with rounding.
    const Vector3 next = MoveTowards(tr->GetLocalPosition(), movingTo, speed * Time::Delta());
    tr->SetLocalPosition(next);
    hasArrived = next == movingTo;
    co_await NextFrame();
  }
  onEnd(tr);
}

Routine TimedRoutineHelpers::ChangeColorGraphic(Component& host, Handle<Graphic> obj, Color colorTo, float duration,
                                                OnEnd onEnd) {
  co_await ChangeColor(host, obj->GetColor(), [obj](Color color) { obj->SetColor(color); }, colorTo, duration);
  onEnd(obj->sceneObject);
}

Routine TimedRoutineHelpers::ChangeColorSpriteRenderer(Component& host, Handle<Renderer> obj, Color colorTo,
                                                       float duration, OnEnd onEnd) {
  // Fetched once, so that the starting colour and every later step concern the same material.
  const Ref<Material> material = obj->OwnMaterial();
  co_await ChangeColor(host, material->color, [material](Color color) { material->color = color; }, colorTo, duration);
  onEnd(obj->sceneObject);
}

Routine TimedRoutineHelpers::ChangeColor(Component&, Color startColor, Callback<Color> onChange, Color colorTo,
                                         float duration) {
  if (!onChange) ThrowNull("A change of colour needs someone to report to.");
  for (float t = 0; t < 1;) {
    // Counts smoothed frame time, unlike the other loops here, so a single long frame makes less
    // of a jump in colour.
    t += ShareOf(Time::SmoothDelta(), duration);
    onChange(t < 1 ? Lerp(startColor, colorTo, t) : colorTo);
    co_await NextFrame();
  }
}

Routine TimedRoutineHelpers::ChageFloatToTime2(Component&, float duration, bool isReverce,
                                               Callback<float> onChangeValue) {
  for (float t = 0; t < 1;) {
    t += ShareOf(Time::Delta(), duration);
    // With a duration of 1 and frames of 0.4 s this reports 0.4, 0.8 and 1.2, and the line after
    // the loop then reports 1. In reverse the last two are -0.2 and 0.
    onChangeValue(Directed(t, isReverce));
    co_await NextFrame();
  }
  onChangeValue(Directed(1, isReverce));
}

Routine TimedRoutineHelpers::WaitForSecondITime(Component& host, float duration) {
  // With no one to report to, only the counting of time is left.
  return ChageFloatToTime2(host, duration, false, nullptr);
}

Routine TimedRoutineHelpers::WaitForSecondCallback(Component& host, float time, OnEnd onEnd) {
  co_await Delay(time);
  onEnd(host.sceneObject);
}

Routine TimedRoutineHelpers::WaitRoutine(Component& host, Routine routine, OnEnd onEnd) {
  // The routine is already under way when it is handed in, so this waits for the rest of it.
  co_await routine;
  onEnd(host.sceneObject);
}

Routine TimedRoutineHelpers::StartRoutineSequence(Component& host, std::vector<Step> routines, OnEnd onEnd) {
  // A routine takes its first step when it is called. The steps are therefore functions, each
  // called only after the one before has ended.
  for (const Step& start : routines) co_await start();
  onEnd(host.sceneObject);
}

bool ChangeFloatToTime::ChangeValue() {
  timeValue += ShareOf(Time::Delta(), duration);
  // Only the report is clamped. At a `timeValue` of 1.2 it gives 1, or 0 in reverse, and the wait
  // ends in the same frame.
  onChangeValue(Clamp01(Directed(timeValue, isReverce)));
  return timeValue < 1;
}

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

}  // namespace tarvil::inline core
