#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"

namespace tarvil::inline engine {

/// Plays the states of a controller on its object and those below, as its parameters direct.
/// Hiding the object clears the parameters and goes back to the first state; while it is hidden they cannot be set.
class Animator : public ClipPlayer {
 public:
  Ref<AnimatorController> GetController() const { return controller; }
  /// Another controller starts from its first state, with the parameters as they are. It may be absent.
  void SetController(Ref<AnimatorController> value);

  /// Stays set until a transition uses it.
  void SetTrigger(AnimatorId name) { SetBool(name, true); }
  void ResetTrigger(AnimatorId name) { SetBool(name, false); }
  void SetBool(AnimatorId name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(AnimatorId name, int32_t value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(AnimatorId name, float value);
  bool GetBool(AnimatorId name) const { return GetFloat(name) != 0; }
  float GetFloat(AnimatorId name) const;

  /// Jumps to a share of a state's clip, without a fade. An unknown state is logged.
  void Play(AnimatorId name, float normalizedTime = 0);
  /// Moves on by that much and shows the pose, as each frame does. 0 shows the result of `Play` at once.
  void Update(float seconds) { Advance(seconds); }
  bool IsInState(AnimatorId name) const { return state && AnimatorId(state->first) == name; }

  /// Kept for those who set it. Clips move nodes within the model, and never the model through the world.
  bool applyRootMotion = false;

 private:
  using NamedState = std::pair<const String, AnimatorState>;
  struct Parameter {
    AnimatorId id;
    float value;
  };

  void OnEnable() override { Wake(); }
  void OnDisable() override;
  bool NeedsFrames() const override { return controller != nullptr; }
  void Advance(float seconds) override;

  void Enter(const NamedState& next, float fadeSeconds, float normalizedTime = 0);
  void TakeDueTransition();
  bool IsDue(const AnimatorTransition& transition) const;
  void ShowPose();
  void BindTurns();
  void ApplyTurns() const;

  Ref<AnimatorController> controller;
  std::vector<Parameter> parameters;
  /// In the controller; null until it starts.
  const NamedState* state = nullptr;
  float fadeLength = 0;
  float fadeTime = 0;
  /// One for each of the controller's turns.
  std::vector<Handle<SceneObject>> turned;
  float turnWeight = 1;
  float frozenTurnWeight = 1;
};

}  // namespace tarvil::inline engine
