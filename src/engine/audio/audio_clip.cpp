#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {
namespace {

Ref<Asset> LoadClip(const AssetRequest& request) { return MakeRef<AudioClip>(request.Bytes()); }

const AssetLoader kClipLoader(".wav", TypeOf<AudioClip>(), LoadClip);

}  // namespace

TARVIL_REFLECT(AudioClip, Asset) { TARVIL_PROPERTIES(Length); }

AudioClip::AudioClip(std::string bytes) : wav(std::move(bytes)) {
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &samples, &size)) {
    throw FormatError(fmt::format("not a sound: {}", SDL_GetError()));
  }
  SDL_FreeWAV(samples);
  const double bytesPerSecond = SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels * format.freq;
  length = static_cast<float>(size / bytesPerSecond);
}

}  // namespace tarvil::inline engine
