/*
 * Plays sounds through audio sources, the sound card and asset bundles, using WAV data built in
 * memory. Source tests run on the world's clock with and without a working driver; card tests open
 * SDL's dummy driver and look at the mixer's channels directly. Short clips start at once, long
 * ones in memory wait for a worker and StartPrepared, and long ones from a bundle are streamed as
 * they play. The last tests count whole reads of a bundle, to show that a header is enough to
 * measure a clip.
 */
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <SDL_mixer.h>

#include "engine/assets/archive.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_card.h"
#include "engine/base/core/workers.h"
#include "support/eventually.h"
#include "support/log_capture.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

using namespace std::string_literals;

/// A second of 8-bit silence at 8000 samples a second.
const std::string kOneSecondWav =
    "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s +
    std::string(8000, '\x80');

// Makes a new clip on each call, so two sounds made here do not share one object.
Ref<AudioClip> OneSecond() { return MakeRef<AudioClip>(kOneSecondWav); }

/// The same with a sound card, and with a driver that does not exist.
class Sounding : public WorldTest, public testing::WithParamInterface<const char*> {
 protected:
  Sounding() {
    // SDL looks at this variable when audio is opened, so it has to be set first.
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    Audio::Get().OpenSoundCard();
    source->SetClip(OneSecond());
  }
  // Holds for both drivers: having no sound card may be noted in the log, but not as an error.
  ~Sounding() override { EXPECT_TRUE(log.Errors().empty()); }

  // Members are made before the constructor's body runs, so this also catches what is logged while
  // the card is opened.
  LogCapture log;
  const Handle<AudioSource> source = Spawn<AudioSource>();
};

TEST_P(Sounding, AClipPlaysForItsLengthOrUntilItsLoopEnds) {
  EXPECT_EQ(log.Contains("without sound"), GetParam() != std::string_view("dummy"));
  source->Play();
  StepFor(0.9f);
  EXPECT_TRUE(source->IsPlaying());
  // Looping is on from 0.9 to 3.4 seconds, in the middle of the fourth round. That round is played
  // out to 4.0, so the source still plays at 3.9 and has stopped at 4.1.
  source->SetLoop(true);
  StepFor(2.5f);
  source->SetLoop(false);
  StepFor(0.5f);
  EXPECT_TRUE(source->IsPlaying());
  StepFor(0.2f);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  source->sceneObject->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_P(Sounding, ShortSoundsOverlapAndNeverCutTheMusic) {
  source->SetLoop(true);
  source->SetVolume(0.25f);
  source->Play();
  std::vector<float> volumes;
  // Subscribed after Play, so the music itself is not in the list. A one-shot is reported with the
  // source's volume times its own, 0.25 * 1 and 0.25 * 0.5, and a null clip is not reported.
  Audio::Get().played.Subscribe([&](const Ref<AudioClip>&, float volume) { volumes.push_back(volume); });
  source->PlayOneShot(OneSecond());
  source->PlayOneShot(nullptr);
  source->PlayOneShot(OneSecond(), 0.5f);
  EXPECT_EQ(volumes, (std::vector{0.25f, 0.125f}));

  // No frame passes between these, so none of them ends to make room for the next. The looping
  // music must still keep its place.
  for (int i = 0; i < 50; ++i) source->PlayOneShot(source->GetClip());
  EXPECT_TRUE(source->IsPlaying());
}

TEST(SoundCards, APlainSoundIsConvertedWholeToTheCardsFormat) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The card decides the format to convert to, so without one the result is empty.
  EXPECT_TRUE(SoundCard::ConvertPlain(kOneSecondWav).empty()) << "no card is open";
  const auto card = SoundCard::Open(2);
  ASSERT_TRUE(card);
  int rate = 0, channels = 0;
  uint16_t format = 0;
  ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
  ASSERT_EQ(format, AUDIO_S16SYS);

  const std::vector<uint8_t> samples = SoundCard::ConvertPlain(kOneSecondWav);
  // Samples are 16-bit, so a frame takes two bytes for each channel.
  const auto frames = static_cast<int>(samples.size()) / (2 * channels);
  // One second should give about `rate` frames; one percent is left for the resampler.
  EXPECT_NEAR(frames, rate, rate / 100);
  // Unsigned 8-bit samples rest at 0x80, which has to become 0 in signed 16-bit ones.
  EXPECT_TRUE(std::ranges::all_of(samples, [](uint8_t byte) { return byte == 0; })) << "8-bit silence stays silent";
  EXPECT_TRUE(SoundCard::ConvertPlain("RIFF, but no sound").empty());
}

TEST(SoundCards, ALongClipStartsOnceAWorkerHasReadItUnlessItsChannelMovedOn) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto card = SoundCard::Open(3);
  ASSERT_TRUE(card);
  // Three seconds of 8-bit silence at 8000 samples a second.
  const auto longWav = [] {
    // The header holds zero bytes, at which a plain literal would be cut off; the `s` suffix keeps
    // them. The sizes are 24,036 for RIFF, which is 36 + 24,000, and 24,000 for the samples.
    return "RIFF\xe4\x5d\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\xc0\x5d\0\0"s +
           std::string(24000, '\x80');
  };
  const auto music = MakeRef<AudioClip>(longWav()), other = MakeRef<AudioClip>(longWav());
  ASSERT_FLOAT_EQ(music->GetLength(), 3);

  card->Play(0, OneSecond(), false);
  EXPECT_EQ(Mix_Playing(0), 1) << "a short clip starts at once";
  // From here on, three channels wait for a worker: the first is left to start, the second is
  // stopped, and the third is given another clip.
  card->Play(0, music, true);
  card->Play(1, music, false);
  card->Play(2, other, false);
  card->Stop(1);
  card->Play(2, OneSecond(), false);
  EXPECT_EQ(Mix_Playing(0), 0) << "the channel's former clip gave way";
  // The worker only reads. The clip starts when StartPrepared is called, so the call is repeated
  // until the reading is done.
  EXPECT_TRUE(Eventually([&] {
    card->StartPrepared();
    return Mix_Playing(0) == 1;
  }));
  EXPECT_EQ(Mix_Playing(1), 0) << "stopped while it waited";
  // The third channel went on to a short clip; the long one that it had asked for must not cut in.
  card->Stop(2);
  // Stop runs the jobs that still wait, so the long clip is read by the next line, and a silent
  // channel means that it was turned down.
  Workers::Shared().Stop();
  card->StartPrepared();
  EXPECT_EQ(Mix_Playing(2), 0);

  card->Play(1, music, false);
  EXPECT_EQ(Mix_Playing(1), 1) << "read once, then at once";
}

/// Three seconds of a tone in 16-bit samples at 32,000 a second, as the music is kept.
std::string ToneWav() {
  constexpr uint32_t kRate = 32000, kFrames = 3 * kRate;
  // WAV numbers are stored low byte first: `le(32000, 4)` gives 00 7D 00 00.
  const auto le = [](uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
  };
  // The samples take 2 * 96,000 = 192,000 bytes, and the RIFF size counts 36 bytes of header more.
  std::string wav = "RIFF" + le(36 + 2 * kFrames, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(kRate, 4) +
                    le(2 * kRate, 4) + le(2, 2) + le(16, 2) + "data" + le(2 * kFrames, 4);
  for (uint32_t frame = 0; frame < kFrames; ++frame) {
    // The saw adds 0 to 300 to a sine of 9000, so the sum stays within 16 bits. The pattern of 7
    // frames makes a shifted or dropped frame show up in a comparison.
    wav += le(static_cast<uint16_t>(static_cast<int16_t>(9000 * std::sin(frame * 0.05) + 50 * (frame % 7))), 2);
  }
  return wav;
}

/// A clip of a bundle that reads its file as it plays; `file` is what the file holds by then.
Ref<AudioClip> StreamedClip(const std::string& wav, std::string file, std::atomic<int>* wholeReads = nullptr) {
  // The clip gets the first 512 bytes to measure, a reader of the whole and an opener of streams.
  // The closures hold copies of the strings, but the counter is held by pointer and must outlive
  // the clip.
  return MakeRef<AudioClip>(
      std::string_view(wav).substr(0, 512),
      [wav, wholeReads] {
        if (wholeReads) ++*wholeReads;
        return wav;
      },
      [file] { return std::make_unique<BytesStream>(file); });
}

TEST(SoundCards, ALongSoundStreamedGivesWhatConvertingItWholeGivesRoundAfterRound) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string wav = ToneWav();
  EXPECT_FALSE(SoundStream::Open(PlainSound::Read(wav), false)) << "no card is open";
  const auto clip = StreamedClip(wav, wav);
  EXPECT_FALSE(PlainSound::Streamed(*clip)) << "no card is open";
  const auto card = SoundCard::Open(2);
  ASSERT_TRUE(card);
  const std::vector<uint8_t> whole = SoundCard::ConvertPlain(wav);
  // Three seconds of 4-byte frames at 48,000 a second are 576,000 bytes. The conversion may fall
  // short by 4,800 bytes, or 25 milliseconds.
  ASSERT_GT(whole.size(), 3 * 48000 * 4 - 48000 / 10);

  // From samples in memory, and read from the file as they play.
  for (const auto& [plain, loop] :
       {std::pair(PlainSound::Read(wav), false), std::pair(PlainSound::Read(wav), true),
        std::pair(PlainSound::Streamed(*clip), false), std::pair(PlainSound::Streamed(*clip), true)}) {
    ASSERT_TRUE(plain);
    // The length is worked out before anything is streamed, so it has to match the real conversion
    // to the byte.
    ASSERT_EQ(whole.size(), plain->convertedLength);
    const auto stream = SoundStream::Open(plain, loop);
    ASSERT_TRUE(stream);
    // In reads of any number of frames, as the mixer asks for them, and one that is not whole frames.
    const std::array<size_t, 4> sizes = {4096, 4099, 200'000, 4};
    std::vector<uint8_t> read;
    // Goes well into a third round, so a looping sound passes its seam twice.
    for (size_t i = 0; read.size() < 2 * whole.size() + 300'000; ++i) {
      std::vector<uint8_t> part(sizes[i % sizes.size()]);
      const size_t got = stream->Read(part);
      EXPECT_EQ(got % 4, 0u) << "whole frames";
      read.insert(read.end(), part.begin(), part.begin() + static_cast<ptrdiff_t>(got));
      // A request is rounded down to whole frames, 4099 to 4096 bytes; getting less than that
      // means the sound has ended.
      if (got < part.size() / 4 * 4) break;
    }
    if (!loop) {
      EXPECT_TRUE(read == whole) << "it ends where the sound does";
      continue;
    }
    ASSERT_GE(read.size(), 2 * whole.size()) << "a looping sound goes on";
    // Each round must equal the first byte for byte, so nothing of the conversion may carry over
    // the seam. The last round is compared as far as it was read.
    for (size_t round = 0; round * whole.size() < read.size(); ++round) {
      const size_t length = std::min(whole.size(), read.size() - round * whole.size());
      EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(length),
                             read.begin() + static_cast<ptrdiff_t>(round * whole.size())))
          << "round " << round;
    }
  }
}

TEST(SoundCards, ALongClipOfABundleStartsAtOnceAndAFileCutShortEndsItForGood) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto card = SoundCard::Open(1);
  ASSERT_TRUE(card);
  const std::string wav = ToneWav();
  std::atomic<int> wholeReads = 0;
  const auto music = StreamedClip(wav, wav, &wholeReads);
  card->Play(0, music, true);
  EXPECT_EQ(Mix_Playing(0), 1) << "no worker reads it first";
  card->Stop(0);
  card->Play(0, music, false);
  EXPECT_EQ(Mix_Playing(0), 1);
  card->Stop(0);
  EXPECT_EQ(wholeReads, 0) << "it is never held whole";

  // The file lost its second half after the clip was measured.
  const LogCapture log;
  // The header still promises the full length, but the stream finds half the bytes. The clip's
  // reference is gone after this line, so the stream has to manage without it.
  const auto stream = SoundStream::Open(PlainSound::Streamed(*StreamedClip(wav, wav.substr(0, wav.size() / 2))), true);
  ASSERT_TRUE(stream);
  std::vector<uint8_t> out(4096);
  size_t total = 0;
  // `got` starts at 1 to enter the loop. The cap ends the test should the stream loop on in spite
  // of its short file.
  for (size_t got = 1; got > 0 && total < 10'000'000;) total += got = stream->Read(out);
  EXPECT_GT(total, 0u);
  EXPECT_LT(total, SoundCard::ConvertPlain(wav).size()) << "it ends where the file does, and does not loop";
  EXPECT_TRUE(log.Contains("its file is cut short"));
}

TEST(SoundCards, ALongClipIsHeardOnItsChannelAsItIsConverted) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto card = SoundCard::Open(1);
  ASSERT_TRUE(card);
  // Static, because the mixer takes a plain function, which cannot capture; atomic, because the
  // audio thread writes it. It is set to 0 apart from its initialisation, for when the test is
  // repeated in one process.
  static std::atomic<int> loudest = 0;
  loudest = 0;
  Mix_SetPostMix(
      [](void*, uint8_t* bytes, int length) {
        for (int i = 0; i + 1 < length; i += 2) {
          int16_t sample = 0;
          // Copied rather than cast, as the byte buffer is not typed as 16-bit samples.
          std::memcpy(&sample, bytes + i, 2);
          loudest = std::max(loudest.load(), std::abs(static_cast<int>(sample)));
        }
      },
      nullptr);
  const auto tone = MakeRef<AudioClip>(ToneWav());
  card->Play(0, tone, false);
  ASSERT_TRUE(Eventually([&] {
    card->StartPrepared();
    return Mix_Playing(0) == 1;
  }));
  // The tone peaks near 9000 and silence is 0, so 4000 tells them apart with room for changes in
  // the mix.
  EXPECT_TRUE(Eventually([] { return loudest > 4000; })) << "the mix holds the tone, not the silence under it";
  card->Stop(0);
  // Taken off while the card is still open, so that later tests do not run this callback.
  Mix_SetPostMix(nullptr, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Drivers, Sounding, testing::Values("dummy", "absent"),
                         [](const auto& each) { return std::string(each.param); });

TEST(AudioClips, WhatIsNotASoundIsRefused) {
  for (const char* bytes : {"", "RIFF", "not a sound at all, however long it goes on"}) {
    // The constructor itself throws, so a clip made straight from bytes is checked at once.
    EXPECT_THROW(AudioClip{bytes}, FormatError);
  }
}

/// Files in memory, counting the whole reads.
class CountingArchive : public Archive {
 public:
  explicit CountingArchive(std::map<std::string, std::string> files) : files(std::move(files)) {
    // `this->` is needed, as the parameter of the same name hides the member and has been moved
    // from.
    for (const auto& [name, bytes] : this->files) names.push_back(name);
  }
  const std::vector<std::string>& Entries() const override { return names; }
  std::string Read(const std::string& entry) const override {
    ++wholeReads[entry];
    return files.at(entry);
  }
  std::string ReadStart(const std::string& entry, size_t count) const override {
    // A count beyond the end gives the whole entry. This way is not counted, so tests can use it
    // to learn an entry's size.
    return files.at(entry).substr(0, count);
  }

  mutable std::map<std::string, int> wholeReads;

 private:
  std::map<std::string, std::string> files;
  std::vector<std::string> names;
};

using PackedClips = WorldTest;

TEST_F(PackedClips, APlainSoundIsMeasuredFromItsHeaderAndReadWhenFirstPlayed) {
  // The list chunk's 3 bytes are padded to 4, and with its 8-byte head it adds 12 to the RIFF
  // size, 8036 to 8048. A reader that forgets the padding would miss the `data` chunk.
  const auto archive = std::make_shared<CountingArchive>(
      std::map<std::string, std::string>{{"sounds/one.wav", kOneSecondWav},
                                         // The same with a list chunk before the samples, as some editors write.
                                         {"sounds/listed.wav",
                                          "RIFF\x70\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
                                          "LIST\x03\0\0\0abc\0data\x40\x1f\0\0"s +
                                              std::string(8000, '\x80')}});
  AssetLibrary::Get().AddBundle("sounds", archive);
  for (const std::string name : {"one", "listed"}) {
    const std::string entry = "sounds/" + name + ".wav";
    const auto clip = AssetLibrary::Get().Load("sounds/" + name, TypeOf<AudioClip>()).As<AudioClip>();
    ASSERT_TRUE(clip) << name;
    EXPECT_FLOAT_EQ(clip->GetLength(), 1) << name;
    EXPECT_EQ(archive->wholeReads[entry], 0) << name;
    EXPECT_EQ(clip->Wav().size(), archive->ReadStart(entry, SIZE_MAX).size()) << name;
    // Asked for again before a release, the bytes come from the clip, so the count stays at 1.
    clip->Wav();
    EXPECT_EQ(archive->wholeReads[entry], 1) << name;
    // Once what plays is made, the bytes go, and come again from the bundle when asked for.
    clip->ReleaseWav();
    EXPECT_EQ(clip->Wav().size(), archive->ReadStart(entry, SIZE_MAX).size()) << name;
    EXPECT_EQ(archive->wholeReads[entry], 2) << name;
  }
}

TEST_F(PackedClips, WhatTheHeaderCannotTellIsReadWholeAndRefusedWhenItIsNoSound) {
  const auto archive = std::make_shared<CountingArchive>(std::map<std::string, std::string>{
      {"sounds/junk.wav", "not a sound at all, however long it goes on"},
      // Compressed samples, which only the full reading can judge; these are not even that.
      {"sounds/packed.wav",
       "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\2\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
       "data\x04\0\0\0abcd"s}});
  AssetLibrary::Get().AddBundle("sounds", archive);
  for (const std::string name : {"junk", "packed"}) {
    EXPECT_THROW(AssetLibrary::Get().Load("sounds/" + name, TypeOf<AudioClip>()), FormatError) << name;
    // Loading falls back to one whole read before it refuses, and does not try again.
    EXPECT_EQ(archive->wholeReads["sounds/" + name + ".wav"], 1) << name;
  }
}

}  // namespace
}  // namespace tarvil
