#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/ui/input/pointer.h"

namespace tarvil::inline engine {
class LogListener;
}

namespace tarvil::inventory {
class InfinityDownPanel;
class InventoryImageLineLevel;
}  // namespace tarvil::inventory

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

/// Adds each line it is given to its object's text, keeping the latest `keep`. With `followLog`, every line of the
/// log is added too, from whichever thread wrote it.
class LogLines : public Component {
 public:
  LogLines();
  ~LogLines() override;

  void Add(const String& line);

  int32_t keep = 20;
  bool followLog = false;

 private:
  void OnEnable() override;
  void OnDisable() override { listener.reset(); }
  void OnUpdate() override;

  std::deque<std::string> lines;
  std::mutex heardLock;
  std::vector<std::string> heard;
  // Last, so that it goes first: it writes into the two above from other threads.
  std::unique_ptr<LogListener> listener;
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

/// Holds a level bar at fixed numbers.
class TestMinMax : public Component {
 public:
  static constexpr float kSpeed = 10;

  Handle<inventory::InventoryImageLineLevel> levelLine;
  float bestValue = 0;
  float worstValue = 0;
  float current = 0;

 private:
  void OnUpdate() override;
};

/// Fills the inventory's bottom strip with entries named "Test".
class DebugSetItemsInPanel : public Component {
 public:
  static constexpr const char* kItemName = "Test";

  void SetItemsToPanel() { Fill(4, false); }
  void SetItemsToPanel10() { Fill(10, false); }
  // Three, where its namesakes would suggest four.
  void SetItemsToPanel4smart() { Fill(3, true); }
  void SetItemsToPanel10smart() { Fill(10, true); }

  Handle<inventory::InfinityDownPanel> infinityDownPanel;

 private:
  void Fill(int32_t count, bool smart) const;
};

/// Logs where it was pressed.
class TestShowWindowByPoint : public Component, public IPressHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
};

/// Reads `textAsset` as a game status, with the servers' rules for loose kinds.
class TestJson : public Component {
 public:
  static String Describe(const String& json);

  String textAsset;
  SignalString onText;

 private:
  void OnStart() override { onText.Invoke(Describe(textAsset)); }
};

struct TestCountClass : Record {
  int32_t a = 0;
  int32_t b = 0;
};

/// Fills `array` with ten records, for a developer to look at while the bench runs.
class TestDebugAttribute : public Component {
 public:
  static constexpr int32_t kCount = 10;

  List<Ref<TestCountClass>> array;

 private:
  void OnStart() override;
};

class TestEvents : public Component {};

struct SerializableTestIn : Record {
  void OnBeforeSerialize() {}
  void OnAfterDeserialize() {}

  int32_t test = 0;
};

class SerializableTest : public Component {
 public:
  void OnBeforeSerialize() {}
  void OnAfterDeserialize() {}

  Ref<SerializableTestIn> serializableTestIn;
};

class TestGetResourceEntry : public Component {
 public:
  String textAsset;
};

/// Where mode selection has one, enabled, it lists locations without asking the server for its constants.
class TestInitLocationsServerFromJson : public Component {
 public:
  bool AutoStart = false;
  String textLocations;
  // Named apart from the hooks of the same names.
  Signal<> onInit;
  Signal<> onStart;
  List<String> locations;
};

}  // namespace tarvil::shop_tools
