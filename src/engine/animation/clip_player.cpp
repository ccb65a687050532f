/*
 * Advances the players that are awake once per frame, and gives them their clock and their events.
 * `Wake` puts a player on the system's list, and the system takes it off once it is disabled or
 * needs no more frames. The time simply grows, past the end of a loop too, so events are found by
 * comparing it before and after a step. `Seek` marks a break by raising `take`, on which
 * `RaiseEvents` stops.
 */
#include "engine/animation/clip_player.h"

#include "engine/async/time.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/world.h"

namespace tarvil::inline engine {
namespace {

/// Whether playing from `from` up to, but not including, `to` passes `moment`.
bool Passes(float moment, float length, bool looping, float from, float to) {
  // Moves the event to its first repeat at or after `from`. With a length of 2 and an event at
  // 0.5, playing from 4.2 to 4.6 adds two lengths, and 4.5 passes. Leaving out `to` keeps an event
  // on the border of two frames from being raised twice. When time runs backwards, nothing passes.
  if (looping && length > 0) moment += std::max(0.0f, std::ceil((from - moment) / length)) * length;
  return from <= moment && moment < to;
}

}  // namespace

class AnimationSystem : public WorldSystem {
 public:
  void OnPhase(FramePhase phase) override {
    if (phase != FramePhase::Animation) return;
    // Goes by index because `Advance` may run game code that wakes another player and makes the
    // list grow. That one is then advanced in the same pass.
    for (size_t i = 0; i < players.size(); ++i) {
      ClipPlayer* player = players[i].Get();
      if (player && IsBusy(*player)) Guarded([&] { player->Advance(Time::Delta() * player->speed); });
    }
    std::erase_if(players, [](const Handle<ClipPlayer>& player) {
      // `isAwake` must stay true exactly while the player is listed, or `Wake` would add it twice
      // or not at all.
      if (player) player->isAwake = IsBusy(*player);
      return !player || !player->isAwake;
    });
  }

  std::vector<Handle<ClipPlayer>> players;

 private:
  static bool IsBusy(const ClipPlayer& player) { return player.IsActiveAndEnabled() && player.NeedsFrames(); }
};

TARVIL_REFLECT(ClipPlayer, Component) { TARVIL_FIELDS(speed); }

void ClipPlayer::Wake() {
  if (IsActiveAndEnabled() && !std::exchange(isAwake, true))
    World::System<AnimationSystem>().players.emplace_back(this);
}

void ClipPlayer::Seek(float seconds) {
  time = seconds;
  ++take;
}

float ClipPlayer::MoveTime(float seconds) { return std::exchange(time, time + seconds); }

void ClipPlayer::RaiseEvents(std::span<const AnimationEvent> events, float length, bool looping, float since) {
  const uint32_t current = take;
  for (const AnimationEvent& event : events) {
    // Once a receiver has called `Seek`, `time` belongs to something else, so the remaining events
    // are dropped.
    if (take == current && Passes(event.time, length, looping, since, time)) Deliver(event);
  }
}

void ClipPlayer::Deliver(const AnimationEvent& event) const {
  bool isHeard = false;
  // A receiver may add and remove components, or destroy the object.
  for (size_t i = 0; sceneObject && i < sceneObject->ComponentSpan().size(); ++i) {
    const Instance receiver = InstanceOf(*sceneObject->ComponentSpan()[i]);
    const Member* method = receiver ? receiver.type->FindMemberTaking(event.call, nullptr) : nullptr;
    if (!method) continue;
    isHeard = true;
    Guarded([&] { method->Call(receiver); });
  }
  // Tests `sceneObject` again, as the last receiver may have destroyed it.
  if (!isHeard && sceneObject) Log::Warning("No component of {} has a method {}", sceneObject->GetPath(), event.call);
}

}  // namespace tarvil::inline engine
