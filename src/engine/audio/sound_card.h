#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

struct Mix_Chunk;

namespace tarvil::inline engine {

/// The device's sound output, as numbered channels that each play one clip.
class SoundCard {
 public:
  /// Null, with the reason logged, where there is none.
  static std::unique_ptr<SoundCard> Open(int channelCount);
  ~SoundCard();

  /// A long clip that has not been played before is read and converted on a worker, and starts on a later frame, when
  /// `StartPrepared` finds it ready.
  void Play(int channel, const Ref<AudioClip>& clip, bool loop);
  void Stop(int channel);
  /// Starts what waited for its conversion. Once a frame.
  void StartPrepared();
  void SetVolume(int channel, float volume);
  void SetPaused(bool paused);

  /// A plain sound in the format of the card that is open, converted a piece at a time so that the work takes no more
  /// memory than the result. Empty where it is of another kind, or no card is open.
  static std::vector<uint8_t> ConvertPlain(const std::string& wav);

 private:
  /// A clip in the device's format.
  struct Converted {
    Ref<AudioClip> clip;
    /// The chunk's samples, where they are ours rather than the mixer's.
    std::vector<uint8_t> samples;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
  };

  /// A clip that a worker converts, and the channels that wait to play it.
  struct Preparing {
    struct Samples {
      std::atomic<bool> ready = false;
      std::vector<uint8_t> bytes;
    };
    struct Start {
      int channel;
      bool loop;
    };

    Ref<AudioClip> clip;
    std::shared_ptr<Samples> samples;
    std::vector<Start> starts;
  };

  SoundCard() = default;
  void Prepare(int channel, const Ref<AudioClip>& clip, bool loop);
  void ForgetWaiting(int channel);
  Mix_Chunk* ChunkOf(const Ref<AudioClip>& clip);
  Mix_Chunk* Keep(const Ref<AudioClip>& clip, std::vector<uint8_t> samples);

  std::vector<Converted> converted;
  std::vector<Preparing> preparing;
};

}  // namespace tarvil::inline engine
