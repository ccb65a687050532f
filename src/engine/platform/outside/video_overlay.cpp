/*
 * Runs a countdown while the local video plays and reports the outcome on closing. `OnEnable` ties
 * `Start` to the beginning of a video, `OnUpdate` counts `remaining` down, and `Close` empties it
 * and passes the result on. So `remaining` is empty between videos, above zero during one, and
 * zero once it is watched.
 */
#include "engine/platform/outside/video_overlay.h"

#include <cmath>

#include "engine/async/time.h"
#include "engine/platform/outside/rewarded_video.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(RewardedVideoOverlay, Component) {
  TARVIL_FIELDS(root, countdown, watchedMark, seconds);
  TARVIL_METHODS(Close);
}

namespace {

LocalRewardedVideo* LocalVideo() { return dynamic_cast<LocalRewardedVideo*>(&RewardedVideo::Get()); }

}  // namespace

void RewardedVideoOverlay::OnEnable() {
  if (LocalRewardedVideo* video = LocalVideo())
    video->onStarted = [overlay = Handle<RewardedVideoOverlay>(this)] {
      if (overlay) overlay->Start();
    };
  root->SetActive(false);
}

void RewardedVideoOverlay::OnDisable() {
  // A video cut off by leaving the screen earns nothing.
  if (IsPlaying()) Close();
}

void RewardedVideoOverlay::Start() {
  remaining = seconds;
  root->SetActive(true);
  ShowRemaining();
}

void RewardedVideoOverlay::OnUpdate() {
  if (!remaining || *remaining <= 0) return;
  *remaining = std::max(0.0f, *remaining - Time::UnscaledDelta());
  ShowRemaining();
}

void RewardedVideoOverlay::ShowRemaining() {
  const bool watched = *remaining <= 0;
  if (countdown) {
    countdown->sceneObject->SetActive(!watched);
    // Rounded up, so 0.3 seconds still show as 1.
    countdown->SetNumber(static_cast<int32_t>(std::ceil(*remaining)));
  }
  if (watchedMark) watchedMark->SetActive(watched);
}

void RewardedVideoOverlay::Close() {
  if (!remaining) return;
  const bool finished = *remaining <= 0;
  // Emptied before the video's handler runs, so a `Close` from within it does nothing.
  remaining.reset();
  root->SetActive(false);
  if (LocalRewardedVideo* video = LocalVideo()) video->Close(finished);
}

}  // namespace tarvil::inline engine
