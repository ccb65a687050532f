#include "shop_tools/test_scenes/small_benches.h"

#include "core/localization/mod_text_from_int_format.h"
#include "engine/async/time.h"
#include "engine/base/log.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/text/text.h"
#include "network/client/network_controller.h"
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
  TARVIL_FIELDS(keep);
  TARVIL_METHODS(Add);
}
TARVIL_REFLECT(TestSendJson, Component) {
  TARVIL_FIELDS(jsonSend, jData, sendToOnce, cyclically, delayedSend);
  TARVIL_METHODS(SendJson);
}

String DebugSelectText::Marked(const String& text, const String& word) {
  if (text.empty() || word.empty()) return text;
  const std::string_view from = text;
  const std::string_view what = word;
  std::string marked;
  size_t at = 0;
  for (size_t found = from.find(what); found != std::string_view::npos; found = from.find(what, at)) {
    marked.append(from.substr(at, found - at)).append("<color=yellow>").append(what).append("</color>");
    at = found + what.size();
  }
  return marked.append(from.substr(at));
}

void testRotate::OnUpdate() { sceneObject->Rotate(kUp * speed * Time::Delta()); }

void TestTimeFormat::OnUpdate() { onText.Invoke(ui::TimeSpanToStringFormater::GetLocalizedTimeStringCut(seconds)); }

void TestModFormat::OnUpdate() { onText.Invoke(ModTextFromIntFormat::GetModTextFromInt("Rifle", level)); }

void TestCrashReport::SendError() { Log::Error("Send error"); }

void DebugSendException::SendTest() { throw std::runtime_error("This test exception by set meta crash report"); }

void TestNullObject::OnStart() {
  Log::Info("Start Test1");
  if (testToNull) testToNull->SetActive(false);
  Log::Info("Competed Test1");
}

void LogLines::Add(const String& line) {
  lines.emplace_back(line);
  while (std::ssize(lines) > keep) lines.pop_front();
  std::string text;
  for (const std::string& each : lines) text.append(each).push_back('\n');
  if (const Handle<Text> label = sceneObject->GetComponent<Text>()) label->SetText(text);
}

void DebugTest::Error(const String& text) { Log::Error("{}", text); }

void TestSendJson::OnCreate() {
  if (jData.empty()) jData = jsonSend;
}

void TestSendJson::SendJson() const {
  for (int32_t i = 0; i < sendToOnce; ++i) Network().EmulateEvent(Json::Parse(jData));
}

void TestSendJson::OnUpdate() {
  if (!cyclically) return;
  currentTime -= Time::Delta();
  if (currentTime >= 0) return;
  currentTime = delayedSend;
  SendJson();
}

}  // namespace tarvil::shop_tools
