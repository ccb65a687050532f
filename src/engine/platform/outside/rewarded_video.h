#pragma once

#include <functional>
#include <utility>

#include "engine/platform/outside/outside_service.h"

namespace tarvil::inline engine {

class LocalRewardedVideo;

/// Plays a video that earns the player a reward.
class RewardedVideo : public OutsideService<RewardedVideo, LocalRewardedVideo> {
 public:
  using ClosedHandler = std::function<void(bool finished)>;

  /// `onClosed` hears once, on any thread, whether the video ran to its end.
  virtual void Play(ClosedHandler onClosed) = 0;
};

/// Plays until `Close` is called, by a test or by the overlay that `onStarted` brings up.
class LocalRewardedVideo : public RewardedVideo {
 public:
  /// A video that is still playing counts as not finished.
  void Play(ClosedHandler onClosed) override {
    Close(false);
    this->onClosed = std::move(onClosed);
    if (onStarted) onStarted();
  }

  bool IsPlaying() const { return onClosed != nullptr; }

  void Close(bool finished) {
    if (const ClosedHandler handler = std::exchange(onClosed, nullptr)) handler(finished);
  }

  std::function<void()> onStarted;

 private:
  ClosedHandler onClosed;
};

}  // namespace tarvil::inline engine
