/*
 * Keeps a fixed table of channels, timed by the clock, as the record of what is playing; the card
 * follows it when there is one. Callers hold ids, not channels, so a call with the id of a sound
 * that ended or was displaced does nothing. A loop change enters the table at once and reaches the
 * card later, in the Input phase.
 */
#include "engine/audio/audio.h"

#include "engine/async/time.h"

namespace tarvil::inline engine {

double Audio::Channel::End() const {
  if (sound == 0) return 0;
  return loop ? kInfinity : start + clip->GetLength();
}

void Audio::OpenSoundCard() {
  if (card) return;
  card = SoundCard::Open(kChannelCount);
  if (card) World::Current().pauseChanged.Subscribe(this, [this](bool paused) { card->SetPaused(paused); });
}

Audio::SoundId Audio::Play(const Ref<AudioClip>& clip, float volume, bool loop) {
  if (!clip) return 0;
  const SoundId sound = ++lastSound;
  // An empty channel ends at 0 and a looping one at infinity, so free and finished channels go
  // first and loops last. With ends of 7, 0 and infinity, the second is taken; if all loop, the
  // first.
  const auto channel = static_cast<int>(std::ranges::min_element(channels, {}, &Channel::End) - channels.begin());
  channels[channel] = {sound, clip, Clamp01(volume), loop, Time::UnscaledNow(), loop};
  ApplyVolume(channel);
  if (card) card->Play(channel, clip, loop);
  played.Invoke(clip, Clamp01(volume));
  return sound;
}

void Audio::Stop(SoundId sound) {
  const auto channel = ChannelOf(sound);
  if (!channel) return;
  if (card) card->Stop(*channel);
  channels[*channel] = {};
}

void Audio::SetVolume(SoundId sound, float volume) {
  const auto channel = ChannelOf(sound);
  if (!channel) return;
  channels[*channel].volume = Clamp01(volume);
  ApplyVolume(*channel);
}

void Audio::SetLoop(SoundId sound, bool loop) {
  const auto index = ChannelOf(sound);
  if (!index) return;
  Channel& channel = channels[*index];
  const float length = channel.clip->GetLength();
  // Moves the start to that of the current round, or `End` would already be past. With a length of
  // 2, a start of 10 and the clock at 15, it becomes 14, so the last round ends at 16.
  if (length > 0) channel.start += std::floor((Time::UnscaledNow() - channel.start) / length) * length;
  channel.loop = loop;
}

// The card cannot change a sound's looping on the way, so a change is carried out where its round ends.
void Audio::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Input || !card) return;
  card->StartPrepared();
  for (int i = 0; i < kChannelCount; ++i) {
    Channel& channel = channels[i];
    // Also skips empty channels, whose clip is null: both their flags are false.
    if (channel.loop == channel.repeatsOnCard) continue;
    if (Time::UnscaledNow() < channel.start + channel.clip->GetLength()) continue;
    channel.repeatsOnCard = channel.loop;
    channel.loop ? card->Play(i, channel.clip, true) : card->Stop(i);
  }
}

std::optional<int> Audio::ChannelOf(SoundId sound) const {
  const auto found = std::ranges::find(channels, sound, &Channel::sound);
  if (found == channels.end() || found->End() <= Time::UnscaledNow()) return std::nullopt;
  return static_cast<int>(found - channels.begin());
}

void Audio::ApplyVolume(int channel) {
  if (card) card->SetVolume(channel, channels[channel].volume);
}

}  // namespace tarvil::inline engine
