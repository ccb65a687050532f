#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

struct Mix_Chunk;
struct _SDL_AudioStream;

namespace tarvil::inline engine {

/// A plain sound's samples as its file holds them, and how long they are in the format of the card that is open.
struct PlainSound {
  /// Null where it is of another kind, or no card is open.
  static std::shared_ptr<const PlainSound> Read(const std::string& wav);
  /// One whose samples are read from the clip's file as they play. Null where the clip cannot be read so, where its
  /// samples are of a kind that the card cannot convert, or where no card is open.
  static std::shared_ptr<const PlainSound> Streamed(const AudioClip& clip);

  uint16_t format = 0;
  uint8_t channels = 0;
  int rate = 0;
  std::unique_ptr<uint8_t, void (*)(uint8_t*)> samples{nullptr, nullptr};
  /// In place of `samples`, for one read as it plays: its file, and where in it the samples begin.
  AudioClip::Streamer file;
  size_t start = 0;
  size_t length = 0;
  /// In the card's format.
  size_t convertedLength = 0;
};

/// A plain sound converted to the card's format a piece at a time, as it is read: the work takes a few pieces of
/// memory rather than the whole result. Each round is what converting it whole gives.
class SoundStream {
 public:
  /// Null where the card cannot take the sound's format.
  static std::unique_ptr<SoundStream> Open(std::shared_ptr<const PlainSound> sound, bool loop);
  ~SoundStream();

  /// Fills `out` with the next whole frames, round after round when it loops. Returns how many bytes it wrote: fewer
  /// than asked for only once a sound that does not loop has ended.
  size_t Read(std::span<uint8_t> out);

 private:
  SoundStream(std::shared_ptr<const PlainSound> sound, bool loop, _SDL_AudioStream* stream);
  /// Puts the next piece of the sound into the stream, or once it is all in, the silence that brings out its end.
  void Feed();
  /// The next piece of a sound read from its file; null once the file fails.
  const uint8_t* ReadPiece(size_t size);
  /// To the first sample of a sound read from its file; false once the file fails.
  bool ToFirstSample();
  std::span<char> PieceBytes(size_t size);

  std::shared_ptr<const PlainSound> sound;
  bool loop;
  _SDL_AudioStream* stream;
  std::vector<uint8_t> silence;
  std::unique_ptr<EntryStream> file;
  std::vector<uint8_t> piece;
  /// Its file failed: it ends, and does not start again.
  bool isBroken = false;
  size_t outFrame = 0;
  /// Of the sound's samples, put into the stream this round.
  size_t put = 0;
  bool isAllPut = false;
  /// Of the converted bytes, read this round.
  size_t given = 0;
};

/// The device's sound output, as numbered channels that each play one clip.
class SoundCard {
 public:
  /// Null, with the reason logged, where there is none.
  static std::unique_ptr<SoundCard> Open(int channelCount);
  ~SoundCard();

  /// A long clip is converted as it plays, and read from its file as it plays where it can be; one that must be read
  /// whole is read on a worker the first time, and starts on a later frame, when `StartPrepared` finds it ready.
  void Play(int channel, const Ref<AudioClip>& clip, bool loop);
  void Stop(int channel);
  /// Starts what waited to be read. Once a frame.
  void StartPrepared();
  void SetVolume(int channel, float volume);
  void SetPaused(bool paused);

  /// A plain sound in the format of the card that is open, converted whole through the stream that plays long ones, a
  /// piece at a time. Empty where it is of another kind, or no card is open.
  static std::vector<uint8_t> ConvertPlain(const std::string& wav);

 private:
  /// A clip in the device's format, or for a long one, as its file holds it.
  struct Converted {
    Ref<AudioClip> clip;
    /// The chunk's samples, where they are ours rather than the mixer's.
    std::vector<uint8_t> samples;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
    /// What a long clip plays from.
    std::shared_ptr<const PlainSound> plain;
  };

  /// A long clip that a worker reads, and the channels that wait to play it.
  struct Preparing {
    struct Samples {
      std::atomic<bool> ready = false;
      std::shared_ptr<const PlainSound> plain;
    };
    struct Start {
      int channel;
      bool loop;
    };

    Ref<AudioClip> clip;
    std::shared_ptr<Samples> samples;
    std::vector<Start> starts;
  };

  SoundCard();
  void Prepare(int channel, const Ref<AudioClip>& clip, bool loop);
  void ForgetWaiting(int channel);
  Mix_Chunk* ChunkOf(const Ref<AudioClip>& clip);
  Mix_Chunk* Keep(const Ref<AudioClip>& clip, std::vector<uint8_t> samples);
  void KeepPlain(const Ref<AudioClip>& clip, std::shared_ptr<const PlainSound> plain);
  /// Plays a long clip on the channel as it is converted.
  void PlayStream(int channel, const std::shared_ptr<const PlainSound>& plain, bool loop);

  std::vector<Converted> converted;
  std::vector<Preparing> preparing;
  /// What a channel that plays a stream mixes: the stream writes over it as it goes.
  std::vector<uint8_t> silentBytes;
  std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> silence;
};

}  // namespace tarvil::inline engine
