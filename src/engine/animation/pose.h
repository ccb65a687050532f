#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"

namespace tarvil::inline engine {

/// The properties that clips drive in one tree of objects. A clip's tracks are looked up when it first plays.
class Pose {
 public:
  /// Writes the clip's values at `time`, and leaves every other property alone.
  void Show(SceneObject& root, const Ref<AnimationClip>& clip, float time);

  /// Makes the present pose the one that `Blend` starts from.
  void Freeze();
  /// Writes a pose `share` of the way from the frozen one to the clip's, which may be absent.
  /// What earlier clips drove and this one does not goes back to the value that it had at first.
  void Blend(SceneObject& root, const Ref<AnimationClip>& clip, float time, float share);
  /// Has `Blend` write the object's rotation every time, so that a turn can be added afterwards.
  void HoldRotation(SceneObject& object);

 private:
  struct Channel {
    AnimatedProperty property;
    Vector4 rest;
    Vector4 frozen;
    Vector4 shown;
    /// From the clip, while a blend is worked out.
    std::optional<Vector4> wanted;
    bool isAtRest = true;
    bool isHeld = false;
  };
  struct BoundClip {
    Ref<AnimationClip> clip;
    /// One for each track; null where its target is missing.
    std::vector<Channel*> channels;
  };

  const BoundClip& Bind(SceneObject& root, const Ref<AnimationClip>& clip);
  Channel* FindChannel(SceneObject& object, std::string_view path);

  // Writing a property can run game code that binds another clip, so entries must stay where they are.
  std::deque<Channel> channels;
  std::deque<BoundClip> boundClips;
};

}  // namespace tarvil::inline engine
