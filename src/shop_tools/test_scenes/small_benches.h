#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::shop_tools {

/// Shows `startText` with each `replaceString` in it marked in yellow.
class DebugSelectText : public Component {
 public:
  static String Marked(const String& text, const String& word);

  String startText;
  String replaceString;
  SignalString onText;

 private:
  void OnUpdate() override { onText.Invoke(Marked(startText, replaceString)); }
};

/// Turns its object about the vertical axis.
class testRotate : public Component {
 public:
  float speed = 1;

 private:
  void OnUpdate() override;
};

/// Shows `seconds` as a shortened time.
class TestTimeFormat : public Component {
 public:
  double seconds = 0;
  SignalString onText;

 private:
  void OnUpdate() override;
};

/// Shows the modification text of `level`.
class TestModFormat : public Component {
 public:
  double level = 0;
  SignalString onText;

 private:
  void OnUpdate() override;
};

/// Logs an error, which the crash reports take.
class TestCrashReport : public Component {
 public:
  static void SendError();
};

/// Throws, as a fault in a handler would.
class DebugSendException : public Component {
 public:
  [[noreturn]] static void SendTest();
};

/// Logs "Start Test1", hides `testToNull` when it is still there, and logs "Competed Test1".
class TestNullObject : public Component {
 public:
  Handle<SceneObject> testToNull;

 private:
  void OnStart() override;
};

/// Adds each line it is given to its object's text, keeping the latest `keep`.
class LogLines : public Component {
 public:
  void Add(const String& line);

  int32_t keep = 20;

 private:
  std::deque<std::string> lines;
};

struct DebugTest {
  static void Error(const String& text);
};

/// Raises `jData` as a lobby event `sendToOnce` times, and again every `delayedSend` seconds while `cyclically`.
class TestSendJson : public Component {
 public:
  void SendJson() const;

  String jsonSend;
  String jData;
  int32_t sendToOnce = 10;
  bool cyclically = false;
  float delayedSend = 0.5f;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  float currentTime = 0;
};

}  // namespace tarvil::shop_tools
