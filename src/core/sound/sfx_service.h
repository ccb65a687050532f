#pragma once

#include "core/services/service.h"
#include "engine/audio/audio_source.h"

namespace tarvil::inline core {

class SfxConfig : public Asset {
 public:
  /// Seconds: half of it fades out, and half fades in.
  float durationMusicSwitch = 1;
  Ref<AudioClip> buttonClickSound;
};

/// Plays the music and the interface's sounds, at the saved volumes.
class SfxService : public Component, public IService {
 public:
  /// Fades the music that plays out, and this one in.
  void SwitchMusicSmooth(const Ref<AudioClip>& clip);
  void PlayMusicLoop(const Ref<AudioClip>& clip);
  void PlayOneShot(const Ref<AudioClip>& clip);
  void OnButtonClickSound() { PlayOneShot(sfxConfig->buttonClickSound); }
  void UpdateMusicVolume(float volume) { audioSource->SetVolume(volume); }
  void StopPlayMusic() { audioSource->Stop(); }

  Handle<AudioSource> audioSource;
  Ref<SfxConfig> sfxConfig;

 private:
  void OnCreate() override;
  Routine SwitchMusic(Ref<AudioClip> clip);
  Routine VolumeTo(float target, float duration);
};

class SfxPlaySoundOneShot : public Component {
 public:
  void Play();

  Ref<AudioClip> playClip;
};

/// Gives the audio source beside it the saved music volume, once.
class MusicVolumeFromSettings : public Component {
 private:
  void OnStart() override;
};

/// Gives the audio source beside it the saved sound volume, once.
class SoundVolumeFromSettings : public Component {
 private:
  void OnStart() override;
};

}  // namespace tarvil::inline core
