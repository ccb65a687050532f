#include "engine/audio/sound_card.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/core/log.h"

namespace tarvil::inline engine {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

}  // namespace

std::unique_ptr<SoundCard> SoundCard::Open(int channelCount) {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    Log::Info("Playing without sound: {}", Mix_GetError());
    return nullptr;
  }
  Mix_AllocateChannels(channelCount);
  return std::unique_ptr<SoundCard>(new SoundCard);
}

SoundCard::~SoundCard() {
  converted.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::Play(int channel, const Ref<AudioClip>& clip, bool loop) {
  if (Mix_Chunk* chunk = ChunkOf(clip)) Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
}

void SoundCard::Stop(int channel) { Mix_HaltChannel(channel); }

void SoundCard::SetVolume(int channel, float volume) { Mix_Volume(channel, RoundToInt(volume * MIX_MAX_VOLUME)); }

void SoundCard::SetPaused(bool paused) { paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel); }

Mix_Chunk* SoundCard::ChunkOf(const Ref<AudioClip>& clip) {
  const auto known = std::ranges::find(converted, clip, &Converted::clip);
  if (known != converted.end()) return known->chunk.get();

  // Those that only this list still holds went with their bundle.
  std::erase_if(converted, [](const Converted& entry) { return entry.clip.Shared().use_count() == 1; });
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->Wav().data(), static_cast<int>(clip->Wav().size())), 1);
  if (!chunk) Log::Error("Cannot play {}: {}", clip->name, Mix_GetError());
  converted.push_back({clip, {chunk, Mix_FreeChunk}});
  return chunk;
}

}  // namespace tarvil::inline engine
