/*
 * Runs a controller's state machine on one object. A frame's `Advance` enters the first state if
 * there is none, takes at most one transition, moves the time, writes the blended pose with the
 * turns on top, and then delivers the events just passed. `state` points into the controller's own
 * map, so it must be cleared whenever the controller changes. Game code can run in the middle of a
 * frame, and a changed `Take()` is how the rest of that frame learns that something else is
 * playing.
 */
#include "engine/animation/animator.h"

#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(Animator, ClipPlayer) {
  TARVIL_STORED_PROPERTIES(Controller);
  TARVIL_FIELDS(applyRootMotion);
  TARVIL_METHODS(SetTrigger, ResetTrigger, Play);
  type.Defaults("Play", 0.0f);
}

// Setting the same controller again leaves playback alone. For another one, `state` and `turned`
// describe the old controller and must go, and the `Seek` stops a frame in progress from
// delivering the old state's events.
void Animator::SetController(Ref<AnimatorController> value) {
  if (controller == value) return;
  controller = std::move(value);
  state = nullptr;
  turned.clear();
  Seek(0);
  Wake();
}

void Animator::SetFloat(AnimatorId name, float value) {
  if (!sceneObject->IsActiveInHierarchy()) return;
  const auto known = std::ranges::find(parameters, name, &Parameter::id);
  if (known == parameters.end()) return parameters.push_back({name, value});
  known->value = value;
}

// A parameter that nobody has set reads as 0, so "not Death" holds from the start.
float Animator::GetFloat(AnimatorId name) const {
  const auto known = std::ranges::find(parameters, name, &Parameter::id);
  return known == parameters.end() ? 0 : known->value;
}

// With a fade of 0 the next `ShowPose` uses a share of 1. A `normalizedTime` of 0.5 in a clip of 2
// seconds starts at second 1.
void Animator::Play(AnimatorId name, float normalizedTime) {
  const NamedState* wanted = controller ? controller->FindState(name) : nullptr;
  if (!wanted) return Log::Warning("The animator of {} lacks a state that it is to play", sceneObject->GetPath());
  Enter(*wanted, 0, normalizedTime);
}

void Animator::OnDisable() {
  parameters.clear();
  state = nullptr;
  Seek(0);
}

void Animator::Advance(float seconds) {
  // Behaviours, setters and events run game code, which may swap the controller or hide the object.
  const Ref<AnimatorController> running = controller;
  if (!running || running->states.empty()) return;
  // `OnStateEnter` may hide the object, which clears `state`; hence the fresh test before each of
  // the next steps.
  if (!state) Enter(*running->states.begin(), 0);
  if (state) TakeDueTransition();
  if (!state) return;

  const AnimatorState& playing = state->second;
  const uint32_t current = Take();
  // The state's speed scales the clip's time but not the fade: at speed 0.5, a fade of 0.1 seconds
  // still takes 0.1.
  const float since = MoveTime(seconds * playing.speed);
  fadeTime += seconds;
  ShowPose();
  if (Take() == current && playing.clip) RaiseEvents(playing.clip->events, playing.Length(), playing.Loops(), since);
  // An event of the clip may have called `Play` or hidden the object, and then `since` no longer
  // belongs to the time that is playing.
  if (Take() == current) RaiseEvents(playing.events, playing.Length(), playing.Loops(), since);
}

// Entering the state that already plays, at a time other than 0, moves only the time and runs no
// behaviours. Freezing comes first, so that a fade cut short continues from the pose that is on
// show.
void Animator::Enter(const NamedState& next, float fadeSeconds, float normalizedTime) {
  const bool isNew = state != &next || normalizedTime == 0;
  pose.Freeze();
  frozenTurnWeight = turnWeight;
  state = &next;
  fadeLength = fadeSeconds;
  fadeTime = 0;
  Seek(normalizedTime * next.second.Length());
  if (!isNew) return;
  // Looped over as a local, because a behaviour may swap the controller and so release `next`.
  const auto behaviours = next.second.behaviours;
  for (const Ref<StateBehaviour>& behaviour : behaviours) Guarded([&] { behaviour->OnStateEnter(*this); });
}

void Animator::TakeDueTransition() {
  for (const AnimatorTransition& transition : controller->transitions) {
    const NamedState* next = IsDue(transition) ? controller->FindState(transition.to) : nullptr;
    if (!next) continue;
    for (const AnimatorCondition& condition : transition.if_) {
      // A trigger left set would fire again on the next frame. It is cleared before `Enter`, so
      // that a behaviour can set it anew.
      if (controller->IsTrigger(condition.parameter)) ResetTrigger(condition.parameter);
    }
    return Enter(*next, transition.fade.value_or(controller->fade));
  }
  const AnimatorState& playing = state->second;
  // The time is not wrapped, so even a looping state moves on to `next` after one pass. A state
  // without a clip has length 0 and leaves on the frame after its first.
  if (playing.next.empty() || GetTime() <= playing.Length()) return;
  if (const NamedState* next = controller->FindState(playing.next)) Enter(*next, controller->fade);
}

bool Animator::IsDue(const AnimatorTransition& transition) const {
  const auto holds = [this](const AnimatorCondition& condition) {
    return condition.Holds(GetFloat(condition.parameter));
  };
  // An `after` of 0.8 on a clip of 2 seconds waits until 1.6. An empty `if_` holds.
  if (!std::ranges::all_of(transition.if_, holds) || GetTime() < transition.after * state->second.Length())
    return false;
  if (!transition.from.empty()) return std::ranges::count(transition.from, state->first) > 0;
  // Without this, an open transition on "Weapon == 2" would enter its own target again on each
  // frame while the weapon stays 2.
  return transition.to != state->first || std::ranges::any_of(transition.if_, [this](const auto& condition) {
           return controller->IsTrigger(condition.parameter);
         });
}

void Animator::ShowPose() {
  if (turned.size() != controller->turns.size()) BindTurns();
  const AnimatorState& playing = state->second;
  // 0.025 seconds into a fade of 0.1 gives 0.25. A fade of 0 gives 1 and is never divided by.
  const float share = fadeTime < fadeLength ? fadeTime / fadeLength : 1;
  turnWeight = Lerp(frozenTurnWeight, playing.turns ? 1.0f : 0.0f, share);
  pose.Blend(*sceneObject, playing.clip, playing.clip ? playing.clip->LocalTime(GetTime(), playing.Loops()) : 0, share);
  ApplyTurns();
}

void Animator::BindTurns() {
  turned.clear();
  for (const AnimatorTurn& turn : controller->turns) {
    // A missing object still takes its place as null. That keeps the indices in step with `turns`,
    // and the equal sizes keep `ShowPose` from searching and warning again on each frame.
    if (const auto& object = turned.emplace_back(sceneObject->FindInTree(turn.object))) {
      // `ApplyTurns` adds to the present rotation, so `Blend` must write it afresh each time, or a
      // turn of 10 degrees would grow to 20, then 30.
      pose.HoldRotation(*object);
    } else {
      Log::Warning("The animator of {} finds no {} to turn", sceneObject->GetPath(), turn.object);
    }
  }
}

void Animator::ApplyTurns() const {
  for (size_t i = 0; i < turned.size(); ++i) {
    if (!turned[i]) continue;
    const AnimatorTurn& turn = controller->turns.at(i);
    // A parameter of 30 with scale 0.5, halfway through a fade from a state without turns, gives
    // 7.5 degrees.
    const float degrees = GetFloat(turn.parameter) * turn.scale * turnWeight;
    turned[i]->SetRotation(AngleAxis(degrees, sceneObject->GetRotation() * turn.axis) * turned[i]->GetRotation());
  }
}

}  // namespace tarvil::inline engine
