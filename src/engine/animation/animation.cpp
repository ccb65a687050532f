/*
 * Drives a single named clip: Play selects it and shows its first frame, Advance moves the time
 * and shows each later one, and Stop or the end of an unlooped clip clears it. The playing
 * reference is the whole of the playing state, and NeedsFrames follows from it.
 */
#include "engine/animation/animation.h"

#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(Animation, ClipPlayer) {
  TARVIL_FIELDS(clips, playOnEnable);
  TARVIL_METHODS(Play, Stop, Rewind, SetDuration);
}

void Animation::Play(const String& name) {
  const Ref<AnimationClip> clip = FindClip(name);
  if (!clip) return;
  playing = clip;
  Seek(0);
  Wake();
  pose.Show(*sceneObject, clip, 0);
}

void Animation::Stop() {
  playing = nullptr;
  Seek(0);
}

void Animation::SetDuration(float seconds) {
  constexpr float kShortest = 0.001f;
  // 2 seconds give a speed of 0.5. The lower bound avoids dividing by zero and caps the speed at
  // 1000.
  speed = 1 / std::max(seconds, kShortest);
}

void Animation::Sample(const String& name, float normalizedTime) {
  if (const Ref<AnimationClip> clip = FindClip(name)) pose.Show(*sceneObject, clip, normalizedTime * clip->length);
}

void Animation::OnEnable() {
  // A clip already chosen while the object was hidden takes precedence over playOnEnable.
  if (!playing && !playOnEnable.empty()) Play(playOnEnable);
  Wake();
}

void Animation::Advance(float seconds) {
  const Ref<AnimationClip> clip = playing;
  const uint32_t current = Take();
  const float since = MoveTime(seconds);
  // Cleared before the pose and events, so that a clip started by an event isn't cleared in turn.
  // The local reference keeps this one alive until the end.
  if (!clip->loop && GetTime() > clip->length) playing = nullptr;
  pose.Show(*sceneObject, clip, clip->LocalTime(GetTime(), clip->loop));
  if (Take() == current) RaiseEvents(clip->events, clip->length, clip->loop, since);
}

Ref<AnimationClip> Animation::FindClip(const String& name) const {
  const Ref<AnimationClip> clip = clips.Get(name);
  if (!clip) Log::Warning("{} has no clip {}", sceneObject->GetPath(), name);
  return clip;
}

}  // namespace tarvil::inline engine
