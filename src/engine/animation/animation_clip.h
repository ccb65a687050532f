#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"

namespace tarvil::inline engine {

/// How a track moves from each key to the next.
enum class Easing : int32_t { Linear, In, Out, InOut, Step };

/// Written `[seconds, value]`. The value is a number, a flag, a vector or a colour; one number stands for every part.
struct AnimationKey {
  float time = 0;
  Vector4 value;
};

/// The course of one property of one object.
struct AnimationTrack {
  /// Holds the nearest key's value outside the keys.
  Vector4 Evaluate(float time) const;

  /// A name anywhere below the animated object, or a path that starts with one. Empty for the object itself.
  String object;
  /// A reflected member of the object or of a component, perhaps with its class or one of its parts:
  /// "localScale", "active", "CanvasGroup.alpha", "anchoredPosition.y".
  String property;
  /// In the order of their times.
  std::vector<AnimationKey> keys;
  /// Linear, unless the track or its clip says otherwise.
  std::optional<Easing> ease;
  /// A model's clips also play on models that lack some of its nodes.
  bool isOptional = false;
};

/// Calls the reflected method of that name on every component of the animated object that has one.
struct AnimationEvent {
  /// In seconds from the clip's start.
  float time = 0;
  String call;
};

/// Properties over time: a data asset, or a clip of a model, as "path#clipName". See docs/motion.md.
class AnimationClip : public Asset {
 public:
  /// `time` as a point of the clip: wrapped for a loop, and otherwise no later than the end.
  float LocalTime(float time, bool looping) const;

  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
  /// In seconds. Reading a clip extends it to the last key or event.
  float length = 0;
  bool loop = false;
  /// For the tracks that name none.
  Easing ease = Easing::Linear;
};

}  // namespace tarvil::inline engine
