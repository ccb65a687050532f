#include "engine/audio/sound_card.h"

#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/core/errors.h"
#include "engine/base/core/log.h"
#include "engine/base/core/workers.h"

namespace tarvil::inline engine {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
/// A sound is converted a piece at a time, so that the work takes no more memory than the result.
constexpr size_t kPieceBytes = 64 * 1024;
/// A tenth of a second.
constexpr size_t kSilenceParts = 10;
constexpr size_t kSpareFrames = 64;
constexpr uint8_t kUnsignedSilence = 0x80;
/// A clip this long, such as the music, is converted on a worker; a shorter one at once, so that it is heard at once.
constexpr float kLongSeconds = 2;

/// What the stream makes of the samples, put in a piece at a time, and of the silence after them; empty when it refuses
/// any of them.
std::vector<uint8_t> StreamedThrough(SDL_AudioStream& stream, std::span<const uint8_t> samples,
                                     std::span<const uint8_t> silence, size_t expectedBytes) {
  std::vector<uint8_t> converted;
  converted.reserve(expectedBytes);
  const auto put = [&](std::span<const uint8_t> bytes) {
    if (SDL_AudioStreamPut(&stream, bytes.data(), static_cast<int>(bytes.size())) != 0) return false;
    const size_t had = converted.size();
    converted.resize(had + static_cast<size_t>(SDL_AudioStreamAvailable(&stream)));
    const int got = SDL_AudioStreamGet(&stream, converted.data() + had, static_cast<int>(converted.size() - had));
    converted.resize(had + static_cast<size_t>(std::max(got, 0)));
    return true;
  };
  for (size_t at = 0; at < samples.size(); at += kPieceBytes) {
    if (!put(samples.subspan(at, std::min(kPieceBytes, samples.size() - at)))) return {};
  }
  if (!put(silence)) return {};
  return converted;
}

}  // namespace

std::vector<uint8_t> SoundCard::ConvertPlain(const std::string& wav) {
  int rate = 0, channels = 0;
  uint16_t format = 0;
  if (!Mix_QuerySpec(&rate, &format, &channels)) return {};
  SDL_AudioSpec source{};
  uint8_t* samples = nullptr;
  uint32_t length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &source, &samples, &length)) {
    return {};
  }
  const std::unique_ptr<uint8_t, void (*)(uint8_t*)> owned(samples, SDL_FreeWAV);
  const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
      SDL_NewAudioStream(source.format, source.channels, source.freq, format, static_cast<uint8_t>(channels), rate),
      SDL_FreeAudioStream);
  if (!stream) return {};

  const size_t inFrame = SDL_AUDIO_BITSIZE(source.format) / 8 * source.channels;
  const size_t outFrame = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<size_t>(channels);
  const size_t wholeBytes = length / inFrame * static_cast<size_t>(rate) / static_cast<size_t>(source.freq) * outFrame;
  // The stream holds the last frames back for its filter, and its flush drops them; silence after the end brings them.
  const std::vector<uint8_t> silence(static_cast<size_t>(source.freq) / kSilenceParts * inFrame,
                                     source.format == AUDIO_U8 ? kUnsignedSilence : 0);
  std::vector<uint8_t> converted =
      StreamedThrough(*stream, {samples, length}, silence,
                      wholeBytes + (static_cast<size_t>(rate) / kSilenceParts + kSpareFrames) * outFrame);
  converted.resize(std::min(converted.size(), wholeBytes));
  return converted;
}

std::unique_ptr<SoundCard> SoundCard::Open(int channelCount) {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    Log::Info("Playing without sound: {}", Mix_GetError());
    return nullptr;
  }
  Mix_AllocateChannels(channelCount);
  return std::unique_ptr<SoundCard>(new SoundCard);
}

SoundCard::~SoundCard() {
  // A worker still converting asks the mixer for its format.
  for (const Preparing& waiting : preparing) waiting.samples->ready.wait(false);
  converted.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::Play(int channel, const Ref<AudioClip>& clip, bool loop) {
  ForgetWaiting(channel);
  const bool isKnown = std::ranges::find(converted, clip, &Converted::clip) != converted.end();
  if (!isKnown && clip->GetLength() >= kLongSeconds) {
    // What the channel played gives way now, as it would to a clip that starts at once.
    Mix_HaltChannel(channel);
    return Prepare(channel, clip, loop);
  }
  if (Mix_Chunk* chunk = ChunkOf(clip)) Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
}

void SoundCard::Stop(int channel) {
  ForgetWaiting(channel);
  Mix_HaltChannel(channel);
}

// A channel plays one clip at a time, so a clip that waited for it no longer starts there.
void SoundCard::ForgetWaiting(int channel) {
  for (Preparing& waiting : preparing) {
    std::erase_if(waiting.starts, [&](const Preparing::Start& start) { return start.channel == channel; });
  }
}

void SoundCard::Prepare(int channel, const Ref<AudioClip>& clip, bool loop) {
  auto waiting = std::ranges::find(preparing, clip, &Preparing::clip);
  if (waiting == preparing.end()) {
    const auto samples = std::make_shared<Preparing::Samples>();
    // The clip is the worker's alone until its samples are ready: the main thread reads it again only then.
    Workers::Shared().Post([clip, samples] {
      const ScopeGuard ready([&] {
        samples->ready = true;
        samples->ready.notify_all();
      });
      samples->bytes = ConvertPlain(clip->Wav());
    });
    waiting = preparing.insert(preparing.end(), {clip, samples, {}});
  }
  waiting->starts.push_back({channel, loop});
}

void SoundCard::StartPrepared() {
  for (size_t i = 0; i < preparing.size();) {
    Preparing& waiting = preparing[i];
    if (!waiting.samples->ready) {
      ++i;
      continue;
    }
    Preparing done = std::move(waiting);
    preparing.erase(preparing.begin() + static_cast<ptrdiff_t>(i));
    Mix_Chunk* chunk = Keep(done.clip, std::move(done.samples->bytes));
    for (const Preparing::Start& start : done.starts) {
      if (chunk) Mix_PlayChannel(start.channel, chunk, start.loop ? kForever : 0);
    }
  }
}

void SoundCard::SetVolume(int channel, float volume) { Mix_Volume(channel, RoundToInt(volume * MIX_MAX_VOLUME)); }

void SoundCard::SetPaused(bool paused) { paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel); }

Mix_Chunk* SoundCard::ChunkOf(const Ref<AudioClip>& clip) {
  const auto known = std::ranges::find(converted, clip, &Converted::clip);
  if (known != converted.end()) return known->chunk.get();
  return Keep(clip, ConvertPlain(clip->Wav()));
}

Mix_Chunk* SoundCard::Keep(const Ref<AudioClip>& clip, std::vector<uint8_t> samples) {
  // Those that only this list still holds went with their bundle.
  std::erase_if(converted, [](const Converted& entry) { return entry.clip.Shared().use_count() == 1; });
  Mix_Chunk* chunk =
      samples.empty() ? Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->Wav().data(), static_cast<int>(clip->Wav().size())), 1)
                      : Mix_QuickLoad_RAW(samples.data(), static_cast<uint32_t>(samples.size()));
  if (!chunk) Log::Error("Cannot play {}: {}", clip->name, Mix_GetError());
  // Either way the chunk holds samples of its own.
  clip->ReleaseWav();
  converted.push_back({clip, std::move(samples), {chunk, Mix_FreeChunk}});
  return chunk;
}

}  // namespace tarvil::inline engine
