/*
 * Plays music through one audio source and sends one-shot sounds to the mixer. A smooth switch
 * runs as a routine that fades out, swaps the clip and fades in, with the source's volume as the
 * state that the fades share. Volumes come from the saved settings at the moment of use.
 */
#include "core/sound/sfx_service.h"

#include "core/services/services.h"
#include "core/settings/saved_settings.h"
#include "engine/async/waits.h"

namespace tarvil::inline core {

TARVIL_RECORD(SfxConfig, Asset, durationMusicSwitch, buttonClickSound)

TARVIL_REFLECT(SfxService, Component) { TARVIL_FIELDS(audioSource, sfxConfig); }

TARVIL_REFLECT(SfxPlaySoundOneShot, Component) {
  TARVIL_FIELDS(playClip);
  TARVIL_METHODS(Play);
}

TARVIL_REFLECT(MusicVolumeFromSettings, Component) {}
TARVIL_REFLECT(SoundVolumeFromSettings, Component) {}

void SfxService::OnCreate() {
  if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void SfxService::SwitchMusicSmooth(const Ref<AudioClip>& clip) {
  // A fade still under way would go on setting the same volume, so it ends before another begins.
  StopAllRoutines();
  if (!audioSource->IsPlaying() || clip != audioSource->GetClip()) SwitchMusic(clip);
}

void SfxService::PlayMusicLoop(const Ref<AudioClip>& clip) {
  audioSource->SetVolume(SavedSettings::Instance()->musicVolume);
  audioSource->SetLoop(true);
  // The volume and loop flag are set before this return, so a clip that is already playing takes
  // them without restarting.
  if (clip == audioSource->GetClip() && audioSource->IsPlaying()) return;
  audioSource->SetClip(clip);
  audioSource->Play();
}

void SfxService::PlayOneShot(const Ref<AudioClip>& clip) {
  // The source's own volume is the music's, so the sound goes to the mixer at its own.
  if (audioSource->IsActiveAndEnabled()) Audio::Get().Play(clip, SavedSettings::Instance()->soundVolume, false);
}

// The clip is taken by value because the routine outlives the call, and a reference could dangle
// after the first wait.
Routine SfxService::SwitchMusic(Ref<AudioClip> clip) {
  const float fade = sfxConfig->durationMusicSwitch / 2;
  if (audioSource->IsPlaying()) co_await VolumeTo(0, fade);
  audioSource->SetVolume(0);
  audioSource->SetClip(clip);
  audioSource->Play();
  // The volume is read after the fade-out, so a change saved meanwhile is used.
  co_await VolumeTo(SavedSettings::Instance()->musicVolume, fade);
}

Routine SfxService::VolumeTo(float target, float duration) {
  const float start = audioSource->GetVolume();
  for (float elapsed = 0; duration > 0 && elapsed <= duration;) {
    elapsed += Time::UnscaledDelta();
    audioSource->SetVolume(start + (target - start) * elapsed / duration);
    co_await NextFrame();
  }
  // The last step can pass the end: 0.49 + 0.02 of 0.5 seconds. This line lands on the exact
  // target, and also serves a zero duration, which skips the loop and its division.
  audioSource->SetVolume(target);
}

void SfxPlaySoundOneShot::Play() {
  if (const auto sfx = Services::Get<SfxService>()) sfx->PlayOneShot(playClip);
}

void MusicVolumeFromSettings::OnStart() {
  GetComponent<AudioSource>()->SetVolume(SavedSettings::Instance()->musicVolume);
}

void SoundVolumeFromSettings::OnStart() {
  GetComponent<AudioSource>()->SetVolume(SavedSettings::Instance()->soundVolume);
}

}  // namespace tarvil::inline core
