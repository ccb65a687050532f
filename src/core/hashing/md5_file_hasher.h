#pragma once

#include <atomic>
#include <exception>

#include "core/frame/action_thread_safe.h"
#include "engine/base/data/files.h"
#include "engine/base/text/string.h"

namespace tarvil::inline core {

/// Digests as 32 lower-case hexadecimal digits, worked out on the calling thread.
class Md5Utils {
 public:
  static String Md5Sum(std::string_view text);
  /// Throws `std::system_error` for a file that cannot be read.
  static String CalculateMD5(const Path& file);
  /// The same: it too returns only when it is done.
  static String CalculateMD5Async(const Path& file) { return CalculateMD5(file); }
};

/// Works out a file's digest on a worker thread. Set the mailboxes' actions before starting.
class Md5FileHasher : public Tracked {
 public:
  ~Md5FileHasher() override;

  /// Ignored while a calculation runs.
  void StartCalculateThread(const Path& filePath);
  /// Nothing more is delivered.
  void CancelAsync();

  std::atomic<bool> IsCalculateRun = false;
  std::atomic<bool> IsDone = false;
  /// Read it only once `IsDone`.
  String Hash;
  Path FilePath;

  ActionThreadSafe<float> OnProgress;
  ActionThreadSafe<String> OnComplite;
  ActionThreadSafe<std::exception_ptr> OnError;

 private:
  void Calculate();

  Ref<ThreadContext> worker;
};

}  // namespace tarvil::inline core
