#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text/text.h"

namespace tarvil::inline engine {

/// Plays the local stand-in of a rewarded video: a countdown over the whole screen. Its close button ends the video,
/// which counts as watched only once the countdown has run out.
class RewardedVideoOverlay : public Component {
 public:
  void Close();
  bool IsPlaying() const { return remaining.has_value(); }

  /// Hidden between videos.
  Handle<SceneObject> root;
  /// The whole seconds that are left.
  Handle<Text> countdown;
  /// Shown once the video has been watched.
  Handle<SceneObject> watchedMark;
  float seconds = 5;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Start();
  void ShowRemaining();

  std::optional<float> remaining;
};

}  // namespace tarvil::inline engine
