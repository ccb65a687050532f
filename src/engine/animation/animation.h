#pragma once

#include "engine/animation/clip_player.h"
#include "engine/base/data/ordered_map.h"

namespace tarvil::inline engine {

/// Plays one of its clips at a time on its object and those below. A clip leaves them as its last frame had them.
class Animation : public ClipPlayer {
 public:
  OrderedMap<String, Ref<AnimationClip>> clips;
  /// The clip to play each time it is enabled.
  String playOnEnable;

  /// From the start, which shows at once; on a hidden object it goes on from there when that is shown.
  /// An unknown name is logged. Hiding the object stops the clip.
  void Play(const String& name);
  void Stop();
  /// Sets the speed at which a clip one second long takes that many seconds.
  void SetDuration(float seconds);
  /// Takes the clip that is playing back to its start.
  void Rewind() { Seek(0); }
  /// Shows a clip at a share of its length, in 0..1, without playing it.
  void Sample(const String& name, float normalizedTime);

  bool IsPlaying() const { return playing != nullptr; }
  void AddClip(const Ref<AnimationClip>& clip, const String& name) { clips[name] = clip; }

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  bool NeedsFrames() const override { return IsPlaying(); }
  void Advance(float seconds) override;

  Ref<AnimationClip> FindClip(const String& name) const;

  Ref<AnimationClip> playing;
};

}  // namespace tarvil::inline engine
