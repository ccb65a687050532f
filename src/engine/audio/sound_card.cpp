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
/// A sound is converted a piece at a time, so that the work takes no more memory than the result; a stream's buffers
/// grow to a few times a piece.
constexpr size_t kPieceBytes = 8 * 1024;
/// A tenth of a second.
constexpr size_t kSilenceParts = 10;
constexpr uint8_t kUnsignedSilence = 0x80;
/// A clip this long, such as the music, is converted as it plays, from samples read on a worker; a shorter one is
/// converted whole at once, so that it is heard at once.
constexpr float kLongSeconds = 2;
/// The card's frames in the silence that a channel playing a stream mixes, before it starts it again.
constexpr size_t kSilentFrames = 4096;

uint8_t SilenceOf(uint16_t format) { return format == AUDIO_U8 ? kUnsignedSilence : 0; }

size_t FrameBytes(uint16_t format, int channels) {
  return SDL_AUDIO_BITSIZE(format) / 8 * static_cast<size_t>(channels);
}

size_t ConvertedLength(const PlainSound& sound, uint16_t format, int channels, int rate) {
  return sound.length / FrameBytes(sound.format, sound.channels) * static_cast<size_t>(rate) /
         static_cast<size_t>(sound.rate) * FrameBytes(format, channels);
}

// The mixer hands the stream a copy of the silence the channel plays, to write the sound over.
void WriteStream(int /*channel*/, void* bytes, int length, void* stream) {
  static_cast<SoundStream*>(stream)->Read({static_cast<uint8_t*>(bytes), static_cast<size_t>(length)});
}

void EndStream(int /*channel*/, void* stream) { delete static_cast<SoundStream*>(stream); }

}  // namespace

std::shared_ptr<const PlainSound> PlainSound::Read(const std::string& wav) {
  int rate = 0, channels = 0;
  uint16_t format = 0;
  if (!Mix_QuerySpec(&rate, &format, &channels)) return nullptr;
  SDL_AudioSpec source{};
  uint8_t* samples = nullptr;
  uint32_t length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &source, &samples, &length)) {
    return nullptr;
  }
  auto sound = std::make_shared<PlainSound>();
  sound->samples = {samples, SDL_FreeWAV};
  sound->format = source.format;
  sound->channels = source.channels;
  sound->rate = source.freq;
  sound->length = length;
  sound->convertedLength = ConvertedLength(*sound, format, channels, rate);
  return sound;
}

std::shared_ptr<const PlainSound> PlainSound::Streamed(const AudioClip& clip) {
  const std::optional<PlainLayout>& layout = clip.Streamable();
  int rate = 0, channels = 0;
  uint16_t format = 0;
  if (!layout || layout->channels > UINT8_MAX || !Mix_QuerySpec(&rate, &format, &channels)) return nullptr;
  const uint16_t source = layout->bits == 8    ? AUDIO_U8
                          : layout->bits == 16 ? AUDIO_S16LSB
                          : layout->bits == 32 ? AUDIO_S32LSB
                                               : 0;
  if (source == 0) return nullptr;
  auto sound = std::make_shared<PlainSound>();
  sound->format = source;
  sound->channels = static_cast<uint8_t>(layout->channels);
  sound->rate = static_cast<int>(layout->rate);
  sound->file = clip.GetStreamer();
  sound->start = layout->start;
  sound->length = layout->bytes;
  sound->convertedLength = ConvertedLength(*sound, format, channels, rate);
  return sound;
}

std::unique_ptr<SoundStream> SoundStream::Open(std::shared_ptr<const PlainSound> sound, bool loop) {
  int rate = 0, channels = 0;
  uint16_t format = 0;
  if (!sound || !Mix_QuerySpec(&rate, &format, &channels)) return nullptr;
  SDL_AudioStream* stream =
      SDL_NewAudioStream(sound->format, sound->channels, sound->rate, format, static_cast<uint8_t>(channels), rate);
  if (!stream) return nullptr;
  auto opened = std::unique_ptr<SoundStream>(new SoundStream(std::move(sound), loop, stream));
  opened->outFrame = FrameBytes(format, channels);
  if (opened->sound->file) {
    try {
      opened->file = opened->sound->file();
    } catch (const FormatError& error) {
      Log::Error("Cannot play a long sound: {}", error.what());
      return nullptr;
    }
    opened->piece.resize(kPieceBytes);
    if (!opened->ToFirstSample()) return nullptr;
  }
  return opened;
}

SoundStream::SoundStream(std::shared_ptr<const PlainSound> sound, bool loop, _SDL_AudioStream* stream)
    : sound(std::move(sound)),
      loop(loop),
      stream(stream),
      // The stream holds the last frames back for its filter, and its flush drops them; silence after the end brings
      // them.
      silence(static_cast<size_t>(this->sound->rate) / kSilenceParts *
                  FrameBytes(this->sound->format, this->sound->channels),
              SilenceOf(this->sound->format)) {}

SoundStream::~SoundStream() { SDL_FreeAudioStream(stream); }

std::span<char> SoundStream::PieceBytes(size_t size) {
  return {reinterpret_cast<char*>(piece.data()), std::min(size, piece.size())};
}

bool SoundStream::ToFirstSample() {
  try {
    file->Rewind();
    if (file->Read(PieceBytes(sound->start)) == sound->start) return true;
    Log::Error("Cannot play a long sound: its file is cut short");
  } catch (const FormatError& error) {
    Log::Error("Cannot play a long sound: {}", error.what());
  }
  isBroken = true;
  return false;
}

const uint8_t* SoundStream::ReadPiece(size_t size) {
  if (isBroken) return nullptr;
  try {
    if (file->Read(PieceBytes(size)) == size) return piece.data();
    Log::Error("A long sound stops: its file is cut short");
  } catch (const FormatError& error) {
    Log::Error("A long sound stops: {}", error.what());
  }
  isBroken = true;
  return nullptr;
}

void SoundStream::Feed() {
  if (put < sound->length) {
    const size_t size = std::min(kPieceBytes, sound->length - put);
    const uint8_t* samples = file ? ReadPiece(size) : sound->samples.get() + put;
    if (!samples || SDL_AudioStreamPut(stream, samples, static_cast<int>(size)) != 0) isAllPut = true;
    put += size;
    return;
  }
  SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size()));
  isAllPut = true;
}

size_t SoundStream::Read(std::span<uint8_t> out) {
  const size_t wanted = out.size() / outFrame * outFrame;
  size_t written = 0;
  while (written < wanted) {
    const size_t roundLeft = sound->convertedLength - given;
    const auto available = [&] { return static_cast<size_t>(std::max(SDL_AudioStreamAvailable(stream), 0)); };
    const size_t asked = std::min(wanted - written, roundLeft);
    while (available() < asked && !isAllPut) Feed();
    const int got =
        asked == 0 ? 0
                   : SDL_AudioStreamGet(stream, out.data() + written, static_cast<int>(std::min(asked, available())));
    if (got > 0) {
      written += static_cast<size_t>(got);
      given += static_cast<size_t>(got);
      continue;
    }
    // The round is over; a round that gave nothing would give nothing again, nor would a file that failed.
    if (!loop || given == 0 || isBroken || (file && !ToFirstSample())) break;
    SDL_AudioStreamClear(stream);
    put = given = 0;
    isAllPut = false;
  }
  return written;
}

std::vector<uint8_t> SoundCard::ConvertPlain(const std::string& wav) {
  const std::shared_ptr<const PlainSound> plain = PlainSound::Read(wav);
  const std::unique_ptr<SoundStream> stream = SoundStream::Open(plain, false);
  if (!stream) return {};
  std::vector<uint8_t> converted(plain->convertedLength);
  converted.resize(stream->Read(converted));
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

SoundCard::SoundCard() : silence(nullptr, Mix_FreeChunk) {
  int rate = 0, channels = 0;
  uint16_t format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  silentBytes.assign(kSilentFrames * FrameBytes(format, channels), SilenceOf(format));
  silence.reset(Mix_QuickLoad_RAW(silentBytes.data(), static_cast<uint32_t>(silentBytes.size())));
}

SoundCard::~SoundCard() {
  // A worker still reading asks the mixer for its format.
  for (const Preparing& waiting : preparing) waiting.samples->ready.wait(false);
  converted.clear();
  // Its channels stop, and their streams go with them.
  silence.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::Play(int channel, const Ref<AudioClip>& clip, bool loop) {
  ForgetWaiting(channel);
  const auto known = std::ranges::find(converted, clip, &Converted::clip);
  if (known != converted.end() && known->plain) return PlayStream(channel, known->plain, loop);
  if (known == converted.end() && clip->GetLength() >= kLongSeconds) {
    if (const auto streamed = PlainSound::Streamed(*clip)) {
      KeepPlain(clip, streamed);
      return PlayStream(channel, streamed, loop);
    }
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
      samples->plain = PlainSound::Read(clip->Wav());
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
    if (done.samples->plain) {
      KeepPlain(done.clip, done.samples->plain);
      for (const Preparing::Start& start : done.starts) PlayStream(start.channel, done.samples->plain, start.loop);
      continue;
    }
    // Of a kind that only the mixer reads.
    Mix_Chunk* chunk = Keep(done.clip, {});
    for (const Preparing::Start& start : done.starts) {
      if (chunk) Mix_PlayChannel(start.channel, chunk, start.loop ? kForever : 0);
    }
  }
}

void SoundCard::PlayStream(int channel, const std::shared_ptr<const PlainSound>& plain, bool loop) {
  // The channel's effects go when what it plays ends or gives way; one left by a start that failed goes here.
  Mix_HaltChannel(channel);
  Mix_UnregisterAllEffects(channel);
  std::unique_ptr<SoundStream> stream = SoundStream::Open(plain, loop);
  if (!silence || !stream) return Log::Error("Cannot play a long sound: {}", Mix_GetError());
  if (!Mix_RegisterEffect(channel, WriteStream, EndStream, stream.get())) {
    return Log::Error("Cannot play a long sound: {}", Mix_GetError());
  }
  stream.release();
  // Silence as long as the sound or longer, which the stream writes over as it goes.
  const size_t rounds = (plain->convertedLength + silentBytes.size() - 1) / silentBytes.size();
  const int loops = loop ? kForever : static_cast<int>(std::max<size_t>(rounds, 1) - 1);
  if (Mix_PlayChannel(channel, silence.get(), loops) < 0) {
    Log::Error("Cannot play a long sound: {}", Mix_GetError());
    Mix_UnregisterAllEffects(channel);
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
  converted.push_back({clip, std::move(samples), {chunk, Mix_FreeChunk}, nullptr});
  return chunk;
}

void SoundCard::KeepPlain(const Ref<AudioClip>& clip, std::shared_ptr<const PlainSound> plain) {
  std::erase_if(converted, [](const Converted& entry) { return entry.clip.Shared().use_count() == 1; });
  // What plays holds a copy of the samples, or reads them from the file itself.
  clip->ReleaseWav();
  converted.push_back({clip, {}, {nullptr, Mix_FreeChunk}, std::move(plain)});
}

}  // namespace tarvil::inline engine
