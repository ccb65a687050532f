#pragma once

#include <memory>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace tarvil::inline core {
class Md5FileHasher;
}

namespace tarvil::shop_tools {

/// Works out the digest of one file on a worker thread, logging how far it has come.
class HashCalc : public Component {
 public:
  HashCalc();
  ~HashCalc() override;

  /// A relative path lies in the folder of what ships with the game.
  String filePath = "resources.pack";

 private:
  void OnStart() override;
  void OnDestroy() override;

  std::unique_ptr<Md5FileHasher> hasher;
};

/// Lets one failure escape from a worker thread and one from a task, to show where each is reported.
class DebugTaskException : public Component {
 public:
  static constexpr double kWait = 0.5;

  /// Waits on the calling thread.
  static void ThreadExceptionTest();
  static Task<> ExceptionTest();

 private:
  void OnStart() override;
};

/// Times joining a text piece by piece against building it in one buffer, once a second in turn.
class DebugTestConcat : public Component {
 public:
  static int64_t TimePlus(const String& piece, int32_t count);
  static int64_t TimeStringBuilder(const String& piece, int32_t count);

  String addString = "HelloWorld";
  int32_t countIter = 10000;

 private:
  void OnStart() override { Measure(); }
  Routine Measure();
};

}  // namespace tarvil::shop_tools
