#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace tarvil::inline engine {

/// Plays one clip, and any number of short sounds over it. Disabling it stops the clip; the short sounds ring out.
class AudioSource : public Component {
 public:
  Ref<AudioClip> GetClip() const { return clip; }
  /// Another clip stops the one that plays.
  void SetClip(Ref<AudioClip> value);
  /// In 0..1.
  float GetVolume() const { return volume; }
  void SetVolume(float value);
  bool IsLoop() const { return loop; }
  void SetLoop(bool value);

  /// The clip, from its start. A source that is disabled or hidden plays nothing.
  void Play();
  void Stop();
  /// Of the clip; short sounds do not count.
  bool IsPlaying() const { return Audio::Get().IsPlaying(playing); }

  /// At the source's volume. An absent clip is silence.
  void PlayOneShot(const Ref<AudioClip>& shot) { PlayOneShot(shot, 1); }
  /// At the source's volume times `volumeScale` (in 0..1), so the source's volume sets how loud all its sounds are.
  void PlayOneShot(const Ref<AudioClip>& shot, float volumeScale);

  bool playOnEnable = false;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Ref<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  Audio::SoundId playing = 0;
};

}  // namespace tarvil::inline engine
