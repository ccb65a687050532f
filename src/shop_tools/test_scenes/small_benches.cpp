/*
 * Gathers small, independent components that each exercise one part of the game: text formatting,
 * error logging, the log itself, emulated lobby events, inventory widgets and JSON reading. Most
 * work in a scene hook, and those that show text pass it to a signal or a label, often anew on
 * every update so that edited fields show at once. The log follower is the one with threads to
 * mind: lines are queued under a lock and reach the label on the next update.
 */
#include "shop_tools/test_scenes/small_benches.h"

#include "core/localization/mod_text_from_int_format.h"
#include "core/services/services.h"
#include "engine/async/time.h"
#include "engine/base/core/log.h"
#include "engine/reflect/enums.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/text/text.h"
#include "inventory/screens/stats/inventory_value_slider.h"
#include "inventory/screens/strip/infinity_down_panel.h"
#include "network/client/network_controller.h"
#include "network/json/custom_importers.h"
#include "network/records/battle/game.h"
#include "ui/formatters/time_formats.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(DebugSelectText, Component) { TARVIL_FIELDS(startText, replaceString, onText); }
TARVIL_REFLECT(testRotate, Component) { TARVIL_FIELDS(speed); }
TARVIL_REFLECT(TestTimeFormat, Component) { TARVIL_FIELDS(seconds, onText); }
TARVIL_REFLECT(TestModFormat, Component) { TARVIL_FIELDS(level, onText); }
TARVIL_REFLECT(TestCrashReport, Component) { TARVIL_METHODS(SendError); }
TARVIL_REFLECT(DebugSendException, Component) { TARVIL_METHODS(SendTest); }
TARVIL_REFLECT(TestNullObject, Component) { TARVIL_FIELDS(testToNull); }
TARVIL_REFLECT(LogLines, Component) {
  TARVIL_FIELDS(keep, followLog);
  TARVIL_METHODS(Add);
}
TARVIL_REFLECT(TestSendJson, Component) {
  TARVIL_FIELDS(jsonSend, jData, sendToOnce, cyclically, delayedSend);
  TARVIL_METHODS(SendJson);
}
TARVIL_REFLECT(TestMinMax, Component) { TARVIL_FIELDS(levelLine, bestValue, worstValue, current); }
TARVIL_REFLECT(DebugSetItemsInPanel, Component) {
  TARVIL_FIELDS(infinityDownPanel);
  TARVIL_METHODS(SetItemsToPanel, SetItemsToPanel10, SetItemsToPanel4smart, SetItemsToPanel10smart);
}
TARVIL_REFLECT(TestShowWindowByPoint, Component) {}
TARVIL_REFLECT(TestJson, Component) { TARVIL_FIELDS(textAsset, onText); }
TARVIL_RECORD(TestCountClass, Record, a, b)
TARVIL_REFLECT(TestDebugAttribute, Component) { TARVIL_FIELDS(array); }
TARVIL_REFLECT(TestEvents, Component) {}
TARVIL_RECORD(SerializableTestIn, Record, test)
TARVIL_REFLECT(SerializableTest, Component) { TARVIL_FIELDS(serializableTestIn); }
TARVIL_REFLECT(TestGetResourceEntry, Component) { TARVIL_FIELDS(textAsset); }
TARVIL_REFLECT(TestInitLocationsServerFromJson, Component) {
  TARVIL_FIELDS(AutoStart, textLocations, onInit, onStart, locations);
}

// Copies the text between matches and wraps each match in colour tags: "a cat" with "cat" gives "a
// <color=yellow>cat</color>". An empty word returns the text unchanged, as searching for it would
// match at every position without moving on.
String DebugSelectText::Marked(const String& text, const String& word) {
  if (text.empty() || word.empty()) return text;
  const std::string_view from = text;
  const std::string_view what = word;
  std::string marked;
  size_t at = 0;
  for (size_t found = from.find(what); found != std::string_view::npos; found = from.find(what, at)) {
    marked.append(from.substr(at, found - at)).append("<color=yellow>").append(what).append("</color>");
    // The search resumes after the match, so matches never overlap: "aa" in "aaa" is marked once
    // and the last "a" stays plain.
    at = found + what.size();
  }
  // Adds what follows the last match, which is the whole text when there was none.
  return marked.append(from.substr(at));
}

// Scaled by the frame time, so `speed` is a rate per second whatever the frame rate.
void testRotate::OnUpdate() { sceneObject->Rotate(kUp * speed * Time::Delta()); }

void TestTimeFormat::OnUpdate() { onText.Invoke(ui::TimeSpanToStringFormater::GetLocalizedTimeStringCut(seconds)); }

void TestModFormat::OnUpdate() { onText.Invoke(ModTextFromIntFormat::GetModTextFromInt("Rifle", level)); }

void TestCrashReport::SendError() { Log::Error("Send error"); }

void DebugSendException::SendTest() { throw std::runtime_error("This test exception by set meta crash report"); }

void TestNullObject::OnStart() {
  Log::Info("Start Test1");
  // The handle is tested because the object may be unset or already destroyed; the closing line is
  // logged either way.
  if (testToNull) testToNull->SetActive(false);
  Log::Info("Competed Test1");
}

// Constructor and destructor are defined here because the header only declares `LogListener`, and
// `unique_ptr` needs the whole type to delete it.
LogLines::LogLines() = default;
LogLines::~LogLines() = default;

void LogLines::OnEnable() {
  // Read only on enabling: a change to `followLog` takes effect the next time the component is
  // enabled.
  if (!followLog) return;
  // This may run on any thread that logs, so it only queues a copy of the line; the label is left
  // to `OnUpdate`.
  listener = std::make_unique<LogListener>([this](LogLevel, std::string_view line) {
    const std::scoped_lock lock(heardLock);
    heard.emplace_back(line);
  });
}

void LogLines::OnUpdate() {
  std::vector<std::string> due;
  {
    // The lock covers the swap alone. Were it held during `Add`, a line logged from there would
    // try to take the same non-recursive mutex again on this thread.
    const std::scoped_lock lock(heardLock);
    due.swap(heard);
  }
  for (const std::string& line : due) Add(line);
}

void LogLines::Add(const String& line) {
  // With `keep` at 20, the 21st line pushes out the first. The text is then rebuilt from the lines
  // that remain.
  lines.emplace_back(line);
  while (std::ssize(lines) > keep) lines.pop_front();
  std::string text;
  for (const std::string& each : lines) text.append(each).push_back('\n');
  if (const Handle<Text> label = sceneObject->GetComponent<Text>()) label->SetText(text);
}

void DebugTest::Error(const String& text) { Log::Error("{}", text); }

void TestSendJson::OnCreate() {
  Services::InitServices();
  // `jsonSend` is only the fallback; a `jData` that has been filled in is kept.
  if (jData.empty()) jData = jsonSend;
}

void TestSendJson::SendJson() const {
  // The text is parsed afresh for each event, and a zero or negative count raises none.
  for (int32_t i = 0; i < sendToOnce; ++i) Network().EmulateEvent(Json::Parse(jData));
}

void TestSendJson::OnUpdate() {
  if (!cyclically) return;
  currentTime -= Time::Delta();
  // The countdown starts at 0, so the first update with `cyclically` on sends at once. It then
  // restarts from the full delay without carrying over the excess: at 0.2 s a frame, a delay of
  // 0.5 s sends every 0.6 s.
  if (currentTime >= 0) return;
  currentTime = delayedSend;
  SendJson();
}

void TestMinMax::OnUpdate() {
  // The values are written again on every update, so edits here show at once and override what
  // else sets the bar.
  if (!levelLine) return;
  levelLine->speed = kSpeed;
  levelLine->bestValue = bestValue;
  levelLine->worstValue = worstValue;
  levelLine->currentValue = current;
}

void DebugSetItemsInPanel::Fill(int32_t count, bool smart) const {
  auto entries = List<inventory::InventoryAdditionItem>::Empty();
  for (int32_t i = 0; i < count; ++i) entries.Add({.nameItem = kItemName});
  // Mode and template are set before `SetInfo` hands over the entries. The last argument returns
  // each label unchanged.
  infinityDownPanel->IsSmart = smart;
  infinityDownPanel->SetDefaultTemplateScroller();
  infinityDownPanel->SetInfo(entries, kItemName, true, [](const String& label) { return label; });
}

void TestShowWindowByPoint::OnPointerDown(const PointerEvent& event) {
  Log::Info("Pressed at {}, {}", event.position.x, event.position.y);
}

String TestJson::Describe(const String& json) {
  // The importers must be registered before `FromJson` runs, as the conversion relies on them.
  CustomImporters::Init();
  const auto status = FromJson<Ref<GameStatusData>>(Json::Parse(json));
  const std::string line =
      fmt::format("{} on {}, {} players", EnumName(status->battleType),
                  status->location.empty() ? "-" : std::string(status->location), status->players.Count());
  Log::Info("{}", line);
  return line;
}

void TestDebugAttribute::OnStart() {
  array = List<Ref<TestCountClass>>::Empty();
  // The values follow the index, which makes order easy to check: entry 3 holds 30 and 15, the
  // last one 90 and 45.
  for (int32_t i = 0; i < kCount; ++i) array.Add(MakeRef<TestCountClass>(TestCountClass{.a = 10 * i, .b = 5 * i}));
}

}  // namespace tarvil::shop_tools
