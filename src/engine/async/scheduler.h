#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tarvil::inline engine {

class FrameWait;
class Work;

/// Runs `action` on the main thread at the start of the next frame. Any thread may call this.
void PostToMainThread(std::function<void()> action);

/// Moves the clocks and wakes waiting coroutines. The `World` has the one scheduler and drives it.
class Scheduler {
 public:
  Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  /// Unwinds every coroutine that is left.
  ~Scheduler();

  void BeginFrame(float seconds);
  void ResumeWaits() { Resume(waits); }
  void ResumeEndOfFrameWaits() { Resume(endOfFrameWaits); }

 private:
  friend class FrameWait;

  struct Entry {
    std::shared_ptr<Work> work;
    /// Lives in the coroutine's frame.
    FrameWait* wait;
    int64_t firstFrame;
  };

  static void Resume(std::vector<Entry>& entries);

  std::vector<Entry> waits;
  std::vector<Entry> endOfFrameWaits;
};

}  // namespace tarvil::inline engine
