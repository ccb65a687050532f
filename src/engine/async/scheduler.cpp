/*
 * Advances the clocks and wakes what waits on them: actions posted from any thread, and coroutines
 * parked in a FrameWait. BeginFrame moves Time before it runs the posted actions, so these already
 * see the new frame. Parked coroutines stay in one of two lists until Resume finds their wait
 * over.
 */
#include "engine/async/scheduler.h"

#include <algorithm>
#include <mutex>

#include "engine/async/waits.h"

namespace tarvil::inline engine {
namespace {

constexpr float kSmoothing = 0.2f;

Scheduler* current = nullptr;

struct Mailbox {
  std::mutex mutex;
  std::vector<std::function<void()>> actions;
};

// Never destroyed, because a worker may still post while the process ends.
Mailbox& TheMailbox() {
  static Mailbox& mailbox = *new Mailbox;
  return mailbox;
}

// Swapping the list out lets the actions run without the lock, so they may post again; those wait
// for the next frame.
std::vector<std::function<void()>> TakePosted() {
  const std::scoped_lock lock(TheMailbox().mutex);
  return std::exchange(TheMailbox().actions, {});
}

}  // namespace

void PostToMainThread(std::function<void()> action) {
  const std::scoped_lock lock(TheMailbox().mutex);
  TheMailbox().actions.push_back(std::move(action));
}

Scheduler::Scheduler() {
  current = this;
  Time::state = Time::kAtStart;
}

Scheduler::~Scheduler() {
  // Coroutines may still post while they unwind, so the mailbox is emptied afterwards and its
  // actions are dropped without running.
  Work::StopAll();
  TakePosted();
  current = nullptr;
}

void Scheduler::BeginFrame(float seconds) {
  Time::State& time = Time::state;
  time.unscaledDelta = seconds;
  // A frame of 1 second at scale 0.5 gives a delta of about 0.167, while the unscaled clock gains
  // the full second.
  time.delta = std::min(seconds, Time::kMaxDelta) * time.scale;
  // The first frame has nothing to average with. Later, 0.02 followed by a delta of 0.12 gives
  // 0.04.
  time.smoothDelta = time.frame == 0 ? time.delta : std::lerp(time.smoothDelta, time.delta, kSmoothing);
  time.now += time.delta;
  time.unscaledNow += seconds;
  ++time.frame;

  for (const auto& action : TakePosted()) Guarded(action);
}

void Scheduler::Resume(std::vector<Entry>& entries) {
  // Resumed coroutines add entries, so this goes by index and leaves the new ones for the next frame.
  for (size_t i = 0, count = entries.size(); i < count; ++i) {
    const Entry entry = entries[i];
    if (entry.work->IsWanted() && (Time::FrameCount() < entry.firstFrame || !entry.wait->Poll())) continue;
    // Goes through the index because resuming can grow the vector and move its storage. The null
    // marks the entry for the erase below.
    entries[i].work = nullptr;
    entry.work->Resume();
  }
  std::erase_if(entries, [](const Entry& entry) { return !entry.work; });
}

void FrameWait::await_suspend(WaitingCoroutine waiting) {
  if (!current) ThrowNull("There is no world to wait in.");
  auto& entries = EndsFrame() ? current->endOfFrameWaits : current->waits;
  // A wait parked in frame 7 is first polled in frame 8, but an end-of-frame wait can still finish
  // in frame 7.
  entries.push_back({waiting.Suspend(), this, Time::FrameCount() + (EndsFrame() ? 0 : 1)});
}

void FrameWait::await_resume() const {
  if (failure) std::rethrow_exception(failure);
  token.ThrowIfCancelled();
}

bool FrameWait::Poll() {
  try {
    return token.IsCancelled() || IsOver();
  } catch (...) {
    // Kept for await_resume, so that a throwing condition fails the coroutine that waits on it and
    // not the loop in Resume.
    failure = std::current_exception();
    return true;
  }
}

}  // namespace tarvil::inline engine
