/*
 * Renders a recipe into the bytes of a WAV file. BuildSound makes a silent track, has AddVoices
 * mix the voices into it, adds echoes, fades the end and then measures the loudest sample, which
 * sets the gain for EncodeWav. The measuring comes last because echoes and fade change the peak.
 * Mix wraps round the track's length in a loop, so an empty track is refused before it runs.
 */
#include "art/sound.h"

namespace tarvil::art {
namespace {

using Samples = std::vector<float>;

constexpr int kRate = 32000;
constexpr float kTurn = glm::two_pi<float>();
constexpr float kClickGuardSeconds = 0.01f;

// Seconds below zero count as none, since a negative float has no defined unsigned value.
std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(std::max(0.0f, seconds) * kRate); }

/// A value that glides from its first number to its last in equal ratios.
class Glide {
 public:
  Glide(const Value& voice, std::string_view key, float fallback) : from(fallback), to(fallback) {
    const auto value = voice.Find(key);
    if (!value) return;
    const auto numbers = value->Numbers(1);
    from = numbers.front();
    to = numbers.back();
    if (from <= 0 || to <= 0) value->Fail("a frequency must be above zero");
  }
  // Halfway from 220 to 880 is 440. The ratio is why both ends must be above zero.
  float At(float share) const { return from == to ? from : from * std::pow(to / from, share); }

 private:
  float from;
  float to;
};

struct LowPass {
  float Filter(float sample, float cutoff) {
    // A cutoff from about 5093 Hz up reaches the limit of 1 and passes the sample unchanged, as
    // the default of "below" does. Without the limit the level would overshoot.
    return level += (sample - level) * std::min(1.0f, kTurn * cutoff / kRate);
  }
  float level = 0;
};

std::function<float(float)> Oscillator(const Value& wave) {
  const std::string name = wave.Text();
  if (name == "sine") return [](float phase) { return std::sin(kTurn * phase); };
  if (name == "triangle") return [](float phase) { return 4 * std::abs(phase - 0.5f) - 1; };
  if (name == "saw") return [](float phase) { return 2 * phase - 1; };
  // Holds a reference to the node's dice, which must outlive the returned function.
  if (name == "noise") return [&dice = wave.Random()](float) { return dice.Between(-1, 1); };
  wave.Fail(fmt::format("there is no wave '{}'", name));
}

Samples Synthesise(const Value& voice) {
  constexpr float kConcertA = 440;
  constexpr float kConcertANote = 69;
  const auto oscillator = Oscillator(voice["wave"]);
  const Glide pitch(voice, "pitch", kConcertA * std::exp2((voice.Number("note", kConcertANote) - kConcertANote) / 12));
  const Glide below(voice, "below", kRate);
  const Glide above(voice, "above", 10);
  const float length = voice["length"].Number();
  const float attack = std::max(voice.Number("attack", 0), 0.0005f);
  const float fall = voice.Number("fall", 3);
  const float gain = voice.Number("gain", 1);

  Samples samples(SampleCount(length));
  std::array<LowPass, 3> filters;
  float phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) / kRate;
    const float share = time / length;
    // Adding up steps, instead of multiplying time by pitch, keeps the wave unbroken while the
    // pitch glides.
    phase = glm::fract(phase + pitch.At(share) / kRate);
    const float cutoff = below.At(share);
    float sample = filters[1].Filter(filters[0].Filter(oscillator(phase), cutoff), cutoff);
    // Taking away the slow part leaves what lies above the cutoff.
    sample -= filters[2].Filter(sample, above.At(share));
    // Rises evenly over the attack, then falls to nothing: with length 1.1, attack 0.1 and fall 3,
    // the level at 0.6 is 0.5 cubed, or 0.125.
    samples[i] = sample * gain * (time < attack ? time / attack : std::pow((length - time) / (length - attack), fall));
  }
  return samples;
}

/// In a loop, what runs past the end sounds at the start.
void Mix(Samples& track, const Samples& part, std::size_t start, float gain, bool loop) {
  for (std::size_t i = 0; i < part.size() && (loop || start + i < track.size()); ++i) {
    track[(start + i) % track.size()] += part[i] * gain;
  }
}

void AddVoices(Samples& track, const Value& voices, bool loop) {
  for (const auto& entry : voices.Items()) {
    entry.AllowOnly("wave pitch note below above start length attack fall gain voices each repeat with if");
    for (const auto& voice : entry.Copies()) {
      if (const auto inner = voice.Find("voices"))
        AddVoices(track, *inner, loop);
      else
        Mix(track, Synthesise(voice), SampleCount(voice.Number("start", 0)), 1, loop);
    }
  }
}

std::string EncodeWav(const Samples& track, float gain) {
  std::string bytes;
  const auto put = [&](std::size_t number, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(number >> (8 * i)));
  };
  constexpr int kSampleSize = 2;
  // The bytes between the first size field and the first sample.
  constexpr int kHeaderSize = 36;
  bytes += "RIFF";
  put(kHeaderSize + track.size() * kSampleSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // The size of the format block.
  put(1, 2);   // Plain samples.
  put(1, 2);   // One channel.
  put(kRate, 4);
  put(kRate * kSampleSize, 4);
  put(kSampleSize, 2);
  put(kSampleSize * 8, 2);
  bytes += "data";
  put(track.size() * kSampleSize, 4);
  // The gain has to bring samples within -1 to 1, as only the low 16 bits are written.
  for (const float sample : track) put(std::lround(sample * gain * INT16_MAX), kSampleSize);
  return bytes;
}

}  // namespace

std::string BuildSound(const Value& recipe) {
  recipe.AllowOnly("include define file each repeat with if length loop peak voices echoes");
  const bool loop = recipe.Flag("loop");
  Samples track(SampleCount(recipe["length"].Number()));
  if (track.empty()) recipe.Fail("the sound has no length");
  AddVoices(track, recipe["voices"], loop);

  // Echoes repeat this copy, so they do not echo one another.
  const Samples dry = track;
  for (const auto& echo : recipe.Items("echoes"))
    Mix(track, dry, SampleCount(echo[0].Number()), echo[1].Number(), loop);
  // A loop's end runs on into its start, where a fade would leave a dip.
  const std::size_t fade = loop ? 0 : std::min(track.size(), SampleCount(kClickGuardSeconds));
  for (std::size_t i = 0; i < fade; ++i) track[track.size() - 1 - i] *= static_cast<float>(i) / fade;

  const auto [low, high] = std::ranges::minmax(track);
  // Once the two differ, the larger of -low and high is above zero and can be divided by.
  if (low == high) recipe.Fail("the sound is silent");
  return EncodeWav(track, Clamp01(recipe.Number("peak", 0.9f)) / std::max(-low, high));
}

}  // namespace tarvil::art
