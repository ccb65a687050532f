#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/base/data/ordered_map.h"

namespace tarvil::inline engine {

class Animator;

/// The name of a state or parameter, as a number. A text converts to it.
struct AnimatorId {
  constexpr AnimatorId() = default;
  template <TextLike Text>
  constexpr AnimatorId(const Text& name) {
    constexpr uint32_t kPrime = 16777619;
    for (const char letter : std::string_view(name)) hash = (hash ^ static_cast<uint8_t>(letter)) * kPrime;
  }

  bool operator==(const AnimatorId&) const = default;

  uint32_t hash = 2166136261;
};

/// Code that a controller attaches to a state. Every animator that uses the controller shares it.
class StateBehaviour : public Object {
 public:
  virtual void OnStateEnter(Animator& /*animator*/) {}
};

struct AnimatorState {
  bool Loops() const { return loop || (clip && clip->loop); }
  float Length() const { return clip ? clip->length : 0; }

  /// Without one, everything is at rest.
  Ref<AnimationClip> clip;
  bool loop = false;
  float speed = 1;
  /// The state that follows when the clip ends.
  String next;
  /// Beside the clip's own.
  std::vector<AnimationEvent> events;
  /// Whether the controller's turns apply.
  bool turns = true;
  List<Ref<StateBehaviour>> behaviours;
};

/// Written "Death", "not Death", "Weapon == 2", or with `!=`, `<` or `>`.
struct AnimatorCondition {
  enum class Test { Equal, Different, Less, Greater };

  bool Holds(float value) const;

  String parameter;
  Test test = Test::Different;
  float operand = 0;
};

struct AnimatorTransition {
  /// When empty, any state; and then `to` itself only for a transition that a trigger sets off.
  std::vector<String> from;
  String to;
  /// All must hold.
  std::vector<AnimatorCondition> if_;
  /// The share of the state's clip that must have played.
  float after = 0;
  /// In place of the controller's.
  std::optional<float> fade;
};

/// Turns an object on top of the clip's pose, by as many degrees as a parameter says.
struct AnimatorTurn {
  String parameter;
  /// A name anywhere below the animator's object.
  String object;
  /// In the space of the animator's object.
  Vector3 axis = kUp;
  float scale = 1;
};

/// The states of an `Animator` and the ways between them. See docs/motion.md.
class AnimatorController : public Asset {
 public:
  /// Null when there is none.
  const std::pair<const String, AnimatorState>* FindState(AnimatorId id) const;
  bool IsTrigger(const String& parameter) const { return std::ranges::count(triggers, parameter) > 0; }

  /// The parameters that a transition clears when it uses them. The others need no declaration.
  std::vector<String> triggers;
  /// The first is where it starts.
  OrderedMap<String, AnimatorState> states;
  /// The first that applies is taken.
  std::vector<AnimatorTransition> transitions;
  std::vector<AnimatorTurn> turns;
  /// The seconds over which one state fades into the next.
  float fade = 0.1f;

  // For a file that describes a variant: the controller to start from, and other clips for some of its states.
  Ref<AnimatorController> base;
  OrderedMap<String, Ref<AnimationClip>> clips;
};

}  // namespace tarvil::inline engine
