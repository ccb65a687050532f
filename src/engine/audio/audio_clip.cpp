/*
 * Loads .wav clips and works out their length, from the header alone where possible. A clip from
 * an archive keeps functions that fetch its bytes later, so they can be dropped and read again;
 * one whose header does not suffice is read whole and measured by SDL. A clip without a stored
 * reader holds its bytes for good.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include "engine/assets/archive.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {
namespace {

/// Enough for the header of any sound the game ships, and small beside the music.
constexpr size_t kHeaderBytes = 512;
constexpr uint16_t kPlainSamples = 1;

// The caller ensures that `at + size` lies within `bytes`, and `size` is at most 4. The bytes 0x80
// 0xBB give 0xBB80, which is 48000.
uint32_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i)
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

/// The layout of plain samples from the header alone; nothing for a file that the full reading must judge.
std::optional<PlainLayout> ReadLayout(std::string_view start) {
  if (start.size() < 12 || start.substr(0, 4) != "RIFF" || start.substr(8, 4) != "WAVE") return std::nullopt;
  std::optional<PlainLayout> layout;
  // Walks the chunks, each an id of 4 bytes, a size of 4 and a body. The samples themselves may
  // lie beyond `start`, since only their chunk's header is read.
  for (size_t at = 12; at + 8 <= start.size();) {
    const std::string_view id = start.substr(at, 4);
    const uint32_t size = LittleEndian(start, at + 4, 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > start.size() || LittleEndian(start, body, 2) != kPlainSamples) return std::nullopt;
      layout = PlainLayout{.bits = static_cast<uint16_t>(LittleEndian(start, body + 14, 2)),
                           .channels = static_cast<uint16_t>(LittleEndian(start, body + 2, 2)),
                           .rate = LittleEndian(start, body + 4, 4)};
      if (layout->channels == 0 || layout->rate == 0 || layout->bits == 0 || layout->bits % 8 != 0) {
        return std::nullopt;
      }
    } else if (id == "data") {
      if (!layout) return std::nullopt;
      const size_t frameBytes = layout->bits / 8u * layout->channels;
      layout->start = body;
      // A trailing part of a frame is dropped: with 4-byte frames, 1003 bytes count as 1000.
      layout->bytes = size - size % frameBytes;
      return layout;
    }
    // Chunks are padded to an even length, so a body of 5 bytes at 20 puts the next chunk at 26.
    at = body + size + size % 2;
  }
  return std::nullopt;
}

Ref<Asset> LoadClip(const AssetRequest& request) {
  const std::shared_ptr<const Archive> archive = request.shared;
  if (!archive) return MakeRef<AudioClip>(request.Bytes());
  // Both functions hold the archive, which keeps it open for as long as the clip may read from it.
  return MakeRef<AudioClip>(
      archive->ReadStart(request.entry, kHeaderBytes),
      [archive, entry = request.entry] { return archive->Read(entry); },
      [archive, entry = request.entry] { return archive->Stream(entry); });
}

const AssetLoader kClipLoader(".wav", TypeOf<AudioClip>(), LoadClip);

}  // namespace

TARVIL_REFLECT(AudioClip, Asset) { TARVIL_PROPERTIES(Length); }

AudioClip::AudioClip(std::string bytes) : wav(std::move(bytes)) { Measure(); }

AudioClip::AudioClip(std::string_view start, Reader reader, Streamer streamer) {
  if (const auto layout = ReadLayout(start)) {
    // Bytes over bytes per second: 16-bit stereo at 48000 takes 192000 a second, so 384000 bytes
    // last 2 seconds.
    length = static_cast<float>(static_cast<double>(layout->bytes) /
                                (static_cast<double>(layout->bits / 8u * layout->channels) * layout->rate));
    read = std::move(reader);
    stream = std::move(streamer);
    if (stream) streamable = layout;
  } else {
    // `read` stays empty here, so `ReleaseWav` will not drop bytes that `Wav` could not fetch
    // again.
    wav = reader();
    Measure();
  }
}

const std::string& AudioClip::Wav() const {
  if (read && wav.empty()) wav = read();
  return wav;
}

void AudioClip::ReleaseWav() const {
  // Swapping with a temporary frees the memory, which `clear` need not do.
  if (read) std::string().swap(wav);
}

void AudioClip::Measure() {
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &samples, &size)) {
    throw FormatError(fmt::format("not a sound: {}", SDL_GetError()));
  }
  SDL_FreeWAV(samples);
  // SDL reports the size of the decoded samples, so the rate comes from the format it returned,
  // not from the file's size.
  const double bytesPerSecond = SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels * format.freq;
  length = static_cast<float>(size / bytesPerSecond);
}

}  // namespace tarvil::inline engine
