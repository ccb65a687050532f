#pragma once

#include <cstdint>
#include <span>

#include "engine/animation/pose.h"
#include "engine/scene/component.h"

namespace tarvil::inline engine {

/// What `Animation` and `Animator` share. They advance in scaled time, between the updates and the late updates.
class ClipPlayer : public Component {
 public:
  /// 0 freezes it.
  float speed = 1;

 protected:
  /// Has `Advance` called on each frame for as long as `NeedsFrames` holds.
  void Wake();
  /// Sets the time, and drops the events still to come of what was playing.
  void Seek(float seconds);
  /// Moves the time on, and returns what it was.
  float MoveTime(float seconds);
  float GetTime() const { return time; }
  /// Delivers the events of a clip that lie from `since` up to the present time.
  void RaiseEvents(std::span<const AnimationEvent> events, float length, bool looping, float since);
  /// Differs after every `Seek`. Game code that a pose or an event runs may start something else.
  uint32_t Take() const { return take; }

  Pose pose;

 private:
  friend class AnimationSystem;

  virtual bool NeedsFrames() const = 0;
  virtual void Advance(float seconds) = 0;

  void Deliver(const AnimationEvent& event) const;

  float time = 0;
  uint32_t take = 0;
  bool isAwake = false;
};

}  // namespace tarvil::inline engine
