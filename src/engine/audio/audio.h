#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/sound_card.h"
#include "engine/scene/world.h"

namespace tarvil::inline engine {

/// Every sound that is playing. It keeps time by the unscaled clock, so the game behaves alike without a sound card.
class Audio : public WorldSystem {
 public:
  /// One playing of a clip; 0 is none.
  using SoundId = uint64_t;

  static Audio& Get() { return World::System<Audio>(); }

  /// Makes the sounds from now on audible, where there is a sound card.
  void OpenSoundCard();

  /// Scales every sound; in 0..1.
  /// When too many are playing, it takes the place of the one nearest to its end.
  SoundId Play(const Ref<AudioClip>& clip, float volume, bool loop);
  void Stop(SoundId sound);
  void SetVolume(SoundId sound, float volume);
  /// A sound that stops looping finishes its round.
  void SetLoop(SoundId sound, bool loop);
  bool IsPlaying(SoundId sound) const { return ChannelOf(sound).has_value(); }

  /// Each sound as it starts, with its own volume.
  Event<Ref<AudioClip>, float> played;

 private:
  static constexpr int kChannelCount = 32;

  struct Channel {
    double End() const;

    SoundId sound = 0;
    Ref<AudioClip> clip;
    float volume = 0;
    bool loop = false;
    double start = 0;
    /// The card repeats it, so it must be told to stop.
    bool repeatsOnCard = false;
  };

  void OnPhase(FramePhase phase) override;
  std::optional<int> ChannelOf(SoundId sound) const;
  void ApplyVolume(int channel);

  std::array<Channel, kChannelCount> channels;
  std::unique_ptr<SoundCard> card;
  SoundId lastSound = 0;
};

}  // namespace tarvil::inline engine
