/*
 * Runs three kinds of slow or failing work: hashing a file on a worker thread, throwing from a
 * thread and from a task, and timing two ways of joining strings. Each starts by itself in
 * `OnStart` and reports through the log. The hash bench owns its hasher, which the worker uses, so
 * callbacks are set before the thread starts and threads are stopped before the hasher is freed.
 */
#include "shop_tools/test_scenes/worker_benches.h"

#include <chrono>
#include <stdexcept>

#include "core/hashing/md5_file_hasher.h"
#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/platform/folders.h"
#include "engine/reflect/reflect.h"
#include "network/dispatch/threads_controller.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(HashCalc, Component) { TARVIL_FIELDS(filePath); }
TARVIL_REFLECT(DebugTaskException, Component) {}
TARVIL_REFLECT(DebugTestConcat, Component) { TARVIL_FIELDS(addString, countIter); }

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kConcatPause = 1;

// An `exception_ptr` can be read only by throwing it again, so `failure` must not be null.
// Anything not derived from `std::exception` becomes "unknown error".
std::string ErrorText(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown error";
  }
}

template <class Work>
int64_t Milliseconds(const Work& work) {
  const Clock::time_point start = Clock::now();
  work();
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

}  // namespace

HashCalc::HashCalc() = default;
HashCalc::~HashCalc() = default;

void HashCalc::OnStart() {
  Path file{std::string(filePath)};
  // The default "resources.pack" is looked up in the packaged folder; an absolute path is used as
  // it stands.
  if (file.is_relative()) file = Folders::Packaged() / file;
  hasher = std::make_unique<Md5FileHasher>();
  hasher->OnProgress.SetAction([](float progress) { Log::Info("Hash progress {:.0f}%", progress * 100); });
  // `file` is captured by copy, since the hash arrives after this method may have returned.
  hasher->OnComplite.SetAction([file](const String& hash) { Log::Info("MD5 of {}: {}", file.string(), hash); });
  hasher->OnError.SetAction(
      [](const std::exception_ptr& failure) { Log::Error("Hash failed: {}", ErrorText(failure)); });
  Log::Info("Hashing {}", file.string());
  hasher->StartCalculateThread(file);
}

void HashCalc::OnDestroy() {
  // Threads are stopped first because the worker may still be using the hasher. The call is not
  // limited to this component's thread.
  ThreadsController::StopAllThreads();
  hasher.reset();
}

void DebugTaskException::OnStart() {
  try {
    ThreadsController::StartThread([](const std::any&) { ThreadExceptionTest(); });
    // Both failures come after a wait of half a second, so the catch below sees only what is
    // thrown while the two are being started.
    ExceptionTest();
  } catch (const std::exception& error) {
    Log::Exception(error);
    throw;
  }
}

void DebugTaskException::ThreadExceptionTest() {
  Log::Info("Begin ExceptionTest");
  // `Sleep` takes whole milliseconds: 0.5 s becomes 500.
  ThreadsController::Sleep(static_cast<int>(kWait * 1000));
  throw std::runtime_error("Exception in ExceptionTest");
}

Task<> DebugTaskException::ExceptionTest() {
  Log::Info("Begin ExceptionTest");
  co_await Delay(kWait);
  throw std::logic_error("Asset not found");
}

// Every round builds a new string from all the text so far. For 10,000 pieces of 10 characters
// that adds up to about 500 million characters written for a result of 100,000.
int64_t DebugTestConcat::TimePlus(const String& piece, int32_t count) {
  return Milliseconds([&] {
    String text = "";
    for (int32_t i = 0; i < count; ++i) text = text + piece;
  });
}

int64_t DebugTestConcat::TimeStringBuilder(const String& piece, int32_t count) {
  return Milliseconds([&] {
    std::string builder;
    for (int32_t i = 0; i < count; ++i) builder.append(piece);
    // The final conversion to `String` is part of the measured time, so both methods end with the
    // same kind of text.
    const String text = builder;
  });
}

Routine DebugTestConcat::Measure() {
  for (;;) {
    // Each measurement runs without a break on this thread; the pauses between them let other work
    // go on.
    co_await Delay(kConcatPause);
    Log::Info("TestPlus: {}", TimePlus(addString, countIter));
    co_await Delay(kConcatPause);
    Log::Info("TestStringBuilder: {}", TimeStringBuilder(addString, countIter));
  }
}

}  // namespace tarvil::shop_tools
