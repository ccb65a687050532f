/*
 * Turns a component's settings into calls on `Audio`, remembering only the id of its main clip.
 * Changes to volume and loop therefore reach a clip already playing, while one-shots are beyond
 * its control once started.
 */
#include "engine/audio/audio_source.h"

#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(AudioSource, Component) {
  TARVIL_STORED_PROPERTIES(Clip, Volume, Loop);
  TARVIL_FIELDS(playOnEnable);
  TARVIL_METHODS(Play, Stop);
  type.Method<Overload<const Ref<AudioClip>&>(&Self::PlayOneShot)>("PlayOneShot");
}

void AudioSource::SetClip(Ref<AudioClip> value) {
  if (clip != value) Stop();
  clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  Audio::Get().SetVolume(playing, volume);
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  Audio::Get().SetLoop(playing, loop);
}

void AudioSource::Play() {
  // Without this the earlier playing would go on with its id lost.
  Stop();
  if (IsActiveAndEnabled()) playing = Audio::Get().Play(clip, volume, loop);
}

// Clearing the id makes a repeated stop harmless.
void AudioSource::Stop() { Audio::Get().Stop(std::exchange(playing, 0)); }

void AudioSource::PlayOneShot(const Ref<AudioClip>& shot, float volumeScale) {
  if (IsActiveAndEnabled()) Audio::Get().Play(shot, volume * volumeScale, false);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace tarvil::inline engine
