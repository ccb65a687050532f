#pragma once

#include "core/motion/change_value_to_time.h"
#include "engine/animation/animator.h"
#include "engine/scene/signal.h"

namespace tarvil::inline engine {
class CanvasGroup;
class Image;
}  // namespace tarvil::inline engine

namespace tarvil::inline core {

/// Holds an animator's state at the time, also after it has been hidden.
class AnimationToTime : public ChangeValueToTime {
 public:
  /// The furthest into its clip that a state is held.
  static constexpr float kLastClipTime = 0.99f;

  /// The state's name.
  String animationName;
  Handle<Animator> animator;
  float saveValue = 0;

  void ChangeValue(float value) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;

  bool isStart = false;
};

class AnimationToTimeChangeScale : public ChangeValueToTime {
 public:
  Handle<SceneObject> root;
  Vector3 startScale;
  Vector3 endEndScale;

  void ChangeValue(float value) override { root->SetLocalScale(Lerp(startScale, endEndScale, value)); }
};

class AnimationToTimeChangeCanvasGroup : public ChangeValueToTime {
 public:
  Handle<CanvasGroup> canvasGroup;
  float startAlpha = 0;
  float endAlpha = 0;

  void ChangeValue(float value) override;
};

class AnimationToTimeChangeImageAlpha : public ChangeValueToTime {
 public:
  Handle<Image> image;
  float startAlpha = 0;
  float endAlpha = 0;

  void ChangeValue(float value) override;
};

/// Takes a time and leaves its image as it is.
class AnimationToTimeChangeImageColor : public ChangeValueToTime {
 public:
  Handle<Image> image;
  float startColor = 0;
  float endColor = 0;

  void ChangeValue(float) override {}
};

/// Hands a number between `start` and `end` to whatever the scene binds.
class AnimationToTimeFloat : public ChangeValueToTime {
 public:
  using FloatTweenCallback = SignalFloat;

  float start = 0;
  float end = 0;
  FloatTweenCallback floatTweenCallback;

  void ChangeValue(float value) override { floatTweenCallback.Invoke(Lerp(start, end, value)); }
};

/// Gives several animations one time.
class AnimationToTimeMassive : public ChangeValueToTime {
 public:
  List<Handle<ITime>> anumations;

  void ChangeValue(float value) override;
};

}  // namespace tarvil::inline core
