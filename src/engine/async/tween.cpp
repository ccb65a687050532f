/*
 * Runs each tween as a coroutine, Play, that hands eased progress to a callback once a frame;
 * LocalX and LocalScale only supply that callback. Copies of a tween and its coroutine share one
 * State, whose task source marks the end. Kill ends that source early, and Play notices after its
 * next wait and leaves without another step.
 */
#include "engine/async/tween.h"

#include "engine/async/waits.h"
#include "engine/scene/scene_object.h"

namespace tarvil::inline engine {

struct Tween::State {
  TaskSource<> ended;
  Callback<> onComplete;
};

float Eased(Ease ease, float time) {
  const float rest = 1 - time;
  switch (ease) {
    case Ease::InQuad:
      return time * time;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      // The halves meet at 0.5: time 0.25 gives 0.125, and 0.75 gives 0.875.
      return time < 0.5f ? 2 * time * time : 1 - 2 * rest * rest;
    case Ease::Linear:
      break;
  }
  return time;
}

Tween Tween::Progress(float seconds, Callback<float> apply, Ease ease) {
  Tween tween;
  tween.state = std::make_shared<State>();
  Play(tween.state, seconds, std::move(apply), ease);
  return tween;
}

Tween Tween::LocalX(const Handle<SceneObject>& object, float x, float seconds, Snap snap, Ease ease) {
  // The start is captured when the tween is created, not at its first step.
  const auto move = [=, start = object->GetLocalPosition().x](float progress) {
    Vector3 position = object->GetLocalPosition();
    position.x = std::lerp(start, x, progress);
    // Rounds only the value that is set, so no error builds up: from 0 to 3, progress 0.4 gives
    // 1.2 and places 1.
    if (snap == Snap::WholeUnits) position.x = std::round(position.x);
    object->SetLocalPosition(position);
  };
  return Progress(seconds, {object, move}, ease);
}

Tween Tween::LocalScale(const Handle<SceneObject>& object, Vector3 scale, float seconds, Ease ease) {
  const auto resize = [=, start = object->GetLocalScale()](float progress) {
    object->SetLocalScale(glm::mix(start, scale, progress));
  };
  return Progress(seconds, {object, resize}, ease);
}

Tween Tween::OnComplete(Callback<> action) const {
  if (state) state->onComplete = std::move(action);
  return *this;
}

void Tween::Kill() const {
  if (state) state->ended.SetResult();
}

Task<> Tween::Ended() const { return state ? state->ended.GetTask() : Task<>(); }

Task<> Tween::Play(std::shared_ptr<State> state, float seconds, Callback<float> apply, Ease ease) {
  // Frame steps are floats, so their sum can fall a hair short of a round number.
  constexpr double kSlack = 1e-5;
  // Runs on every way out, also when the coroutine is unwound or apply throws, so those who await
  // the tween go on. After a Kill it changes nothing.
  const ScopeGuard end([&] { state->ended.SetResult(); });
  const Task<> ended = state->ended.GetTask();
  const double start = Time::Now();

  for (float time = 0; time < 1;) {
    co_await NextFrame();
    if (ended.IsDone() || !apply) co_return;
    const double elapsed = Time::Now() - start;
    // With 0.1 seconds, an elapsed 0.099995 already counts as the end. A duration of zero takes
    // the 1 on the first step and is never divided by.
    time = elapsed + kSlack < seconds ? static_cast<float>(elapsed / seconds) : 1;
    apply(Eased(ease, time));
  }
  // The last apply may itself have killed the tween, and then the action is skipped. It runs
  // before the guard above wakes the waiters.
  if (ended.IsRunning()) state->onComplete();
}

}  // namespace tarvil::inline engine
