#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "support/log_capture.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

/// A second of 8-bit silence at 8000 samples a second.
Ref<AudioClip> OneSecond() {
  using namespace std::string_literals;
  const std::string header =
      "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s;
  return MakeRef<AudioClip>(header + std::string(8000, '\x80'));
}

/// The same with a sound card, and with a driver that does not exist.
class Sounding : public WorldTest, public testing::WithParamInterface<const char*> {
 protected:
  Sounding() {
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    Audio::Get().OpenSoundCard();
    source->SetClip(OneSecond());
  }
  ~Sounding() override { EXPECT_TRUE(log.Errors().empty()); }

  LogCapture log;
  const Handle<AudioSource> source = Spawn<AudioSource>();
};

TEST_P(Sounding, AClipPlaysForItsLengthOrUntilItsLoopEnds) {
  EXPECT_EQ(log.Contains("without sound"), GetParam() != std::string_view("dummy"));
  source->Play();
  StepFor(0.9f);
  EXPECT_TRUE(source->IsPlaying());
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
  Audio::Get().played.Subscribe([&](const Ref<AudioClip>&, float volume) { volumes.push_back(volume); });
  source->PlayOneShot(OneSecond());
  source->PlayOneShot(nullptr);
  source->PlayOneShot(OneSecond(), 0.75f);
  EXPECT_EQ(volumes, (std::vector{0.25f, 0.75f}));

  for (int i = 0; i < 50; ++i) source->PlayOneShot(source->GetClip());
  EXPECT_TRUE(source->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Drivers, Sounding, testing::Values("dummy", "absent"),
                         [](const auto& each) { return std::string(each.param); });

TEST(AudioClips, WhatIsNotASoundIsRefused) {
  for (const char* bytes : {"", "RIFF", "not a sound at all, however long it goes on"}) {
    EXPECT_THROW(AudioClip{bytes}, FormatError);
  }
}

}  // namespace
}  // namespace tarvil
