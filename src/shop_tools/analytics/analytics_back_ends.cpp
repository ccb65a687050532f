/*
 * Turns analytics calls into entries in the one shared `AnalyticsSink`, each tagged with the back
 * end it belongs to. The three `AnalyticsBase` classes differ in setup and in how they encode
 * values, but their events all take their shape from `Event`, reached through `Custom`, `Track` or
 * `EngineEvent`. `AnalyticsEventSender` joins the engine's path at `EngineEvent` without needing
 * an instance. The tracker's `Init` has to run before `SetUserID`, which does nothing until then.
 * `Forward` works the other way round: it carries push reports from the SDK to a component in the
 * scene.
 */
#include "shop_tools/analytics/analytics_back_ends.h"

#include "engine/base/core/log.h"
#include "engine/base/text/numbers.h"
#include "engine/platform/outside/analytics_sink.h"
#include "engine/reflect/json_mapping.h"
#include "engine/reflect/reflect.h"

namespace tarvil::shop_tools {

TARVIL_ENUM(SdkPlatform, Android, IOS)
TARVIL_RECORD(SdkCredentials, Record, Platform, Key, Secret)
TARVIL_REFLECT(SdkAnalyticsApiKey, Asset) { TARVIL_FIELDS(Credentials); }
TARVIL_REFLECT(AttributionAnalyticsApiKey, Asset) { TARVIL_FIELDS(androidApiKey, iosApiKey); }
TARVIL_REFLECT(AnalyticKeyApi, Asset) { TARVIL_FIELDS(androidKeyApi, iosKeyApi); }
TARVIL_REFLECT(AnalyticsServiceConfig, Asset) {}

TARVIL_REFLECT(SdkAnalyticsImpl, AnalyticsBase) {
  // The last four fields hold names of methods on `PushListeners`; `Forward` looks them up when a
  // report arrives, and an empty name turns that report off.
  TARVIL_FIELDS(apiKey, IsPushMessagesEnabled, IsLogEnabled, PushSenderId, PushListeners, OnTokenReceived,
                OnTokenFailed, OnPushReceived, OnPushOpened);
}
TARVIL_REFLECT(AttributionAnalyticsImpl, AnalyticsBase) { TARVIL_FIELDS(apiKeys); }
TARVIL_REFLECT(EngineAnalyticsImpl, AnalyticsBase) {}

namespace {

constexpr std::string_view kSdk = "sdk";
constexpr std::string_view kTracker = "tracker";
constexpr std::string_view kEngine = "engine";

// A null `parameters` leaves the key out, while an empty object is kept. So
// `SendStringEvent("start")` gives {"name": "start"}, and `SendParamDict("start", {})` gives
// {"name": "start", "parameters": {}}.
Json Event(const String& eventName, Json parameters) {
  Json event{{"name", eventName}};
  if (!parameters.IsNull()) event["parameters"] = std::move(parameters);
  return event;
}

// Starts from an explicit object, so that an empty dictionary does not become null and lose its
// key in `Event`.
Json ObjectOf(const AnalyticsParameters& parameters) {
  Json object = Json::Object();
  for (const auto& [key, value] : parameters) object[key] = value;
  return object;
}

void EngineEvent(const String& eventName, Json parameters) {
  AnalyticsSink::Get().Record(kEngine, "customEvent", Event(eventName, std::move(parameters)));
}

}  // namespace

// The analytics SDK.

void SdkAnalyticsImpl::Init() {
  auto& sdk = AnalyticsSink::Get();
  if (IsLogEnabled) sdk.Record(kSdk, "enableLogging", nullptr);
  // Every device uses the Android entry.
  const Ref<SdkCredentials>* android = nullptr;
  // Without an asset, or without a matching entry in it, "initialize" is not recorded; the push
  // settings further down do not depend on it.
  if (apiKey) {
    for (const Ref<SdkCredentials>& entry : apiKey->Credentials) {
      // The first match wins and null entries are skipped: with the list null, IOS, Android,
      // Android, the third entry is used. `android` points into the asset's own list, so that list
      // must not change before the last use below.
      if (entry && entry->Platform == SdkPlatform::Android) {
        android = &entry;
        break;
      }
    }
  }
  // The secret stays with the SDK; what is recorded only says whether there was one.
  if (android) {
    sdk.Record(kSdk, "initialize", {{"key", (*android)->Key}, {"hasSecret", !(*android)->Secret.empty()}});
  }
  if (!IsPushMessagesEnabled) return;
  sdk.Record(kSdk, "pushSenderId", {{"senderId", PushSenderId}});
  sdk.Record(kSdk, "enablePushNotifications", nullptr);
}

void SdkAnalyticsImpl::SetUserID(const String& userId) { AnalyticsSink::Get().Record(kSdk, "userId", userId); }

void SdkAnalyticsImpl::SendStringEvent(const String& eventName) { Custom(eventName, nullptr); }

void SdkAnalyticsImpl::SendParamEvent(const String& eventName, const String& parameter, int32_t value) {
  Custom(eventName, {{parameter, value}});
}

// The SDK gets a flag as the text from `FormatBool`, whereas whole numbers stay numbers.
void SdkAnalyticsImpl::SendParamEvent(const String& eventName, const String& parameter, bool value) {
  Custom(eventName, {{parameter, FormatBool(value)}});
}

void SdkAnalyticsImpl::SendParamEvent(const String& eventName, const String& parameter, const String& value) {
  Custom(eventName, {{parameter, value}});
}

void SdkAnalyticsImpl::SendParamDict(const String& eventName, const AnalyticsParameters& parameters) {
  Custom(eventName, ObjectOf(parameters));
}

void SdkAnalyticsImpl::Custom(const String& eventName, Json parameters) const {
  AnalyticsSink::Get().Record(kSdk, "customEvent", Event(eventName, std::move(parameters)));
}

void SdkAnalyticsImpl::Forward(const String& methodName, std::vector<Value> arguments) const {
  // Each mismatch ends in a silent return, so a mistyped method name shows up only as a push that
  // nobody handles. The parameter count must match exactly: `OnSdkPushOpened` passes two
  // arguments, so a listener method with one parameter is not called.
  if (!PushListeners || methodName.empty()) return;
  const Instance listener = InstanceOf(*PushListeners);
  const Member* method = listener ? listener.type->FindMember(methodName) : nullptr;
  if (!method || !method->IsMethod() || method->parameters.size() != arguments.size()) return;
  method->Call(listener, arguments);
}

// The attribution tracker.

void AttributionAnalyticsImpl::Init() {
  auto& tracker = AnalyticsSink::Get();
  tracker.Record(kTracker, "create", {{"apiKey", apiKeys ? apiKeys->androidApiKey : String()}});
  // Set even when there is no `apiKeys` asset, since "create" is then recorded with an empty key.
  hasTracker = true;
  tracker.Record(kTracker, "start", nullptr);
}

void AttributionAnalyticsImpl::SwitchDebugMode(bool isDebug) {
  AnalyticsSink::Get().Record(kTracker, "debugMode", isDebug);
}

void AttributionAnalyticsImpl::SetUserID(const String& userId) {
  // An id given before `Init` is dropped, not kept for later, so the caller has to set it again
  // afterwards.
  if (hasTracker) AnalyticsSink::Get().Record(kTracker, "customUserId", userId);
}

// The tracker gets its single values as text: a `value` of 5 is recorded as "5", where the other
// two back ends record the number 5.
void AttributionAnalyticsImpl::SendParamEvent(const String& eventName, const String& parameter, int32_t value) {
  Track(eventName, {{parameter, fmt::to_string(value)}});
}

void AttributionAnalyticsImpl::SendParamEvent(const String& eventName, const String& parameter, bool value) {
  Track(eventName, {{parameter, FormatBool(value)}});
}

void AttributionAnalyticsImpl::SendParamEvent(const String& eventName, const String& parameter, const String& value) {
  Track(eventName, {{parameter, value}});
}

// Unlike the single-value overloads, this passes the dictionary's values on as they are, without
// turning them into text.
void AttributionAnalyticsImpl::SendParamDict(const String& eventName, const AnalyticsParameters& parameters) {
  Track(eventName, ObjectOf(parameters));
}

void AttributionAnalyticsImpl::Track(const String& eventName, Json parameters) const {
  AnalyticsSink::Get().Record(kTracker, "trackEvent", Event(eventName, std::move(parameters)));
}

// The engine's analytics.

void EngineAnalyticsImpl::SetUserID(const String& userId) { AnalyticsSink::Get().Record(kEngine, "userId", userId); }

void EngineAnalyticsImpl::SendStringEvent(const String& eventName) { EngineEvent(eventName, nullptr); }

void EngineAnalyticsImpl::SendParamEvent(const String& eventName, const String& parameter, int32_t value) {
  EngineEvent(eventName, {{parameter, value}});
}

// The flag stays a JSON boolean here, unlike the text that the SDK and the tracker get.
void EngineAnalyticsImpl::SendParamEvent(const String& eventName, const String& parameter, bool value) {
  EngineEvent(eventName, {{parameter, value}});
}

void EngineAnalyticsImpl::SendParamEvent(const String& eventName, const String& parameter, const String& value) {
  EngineEvent(eventName, {{parameter, value}});
}

void EngineAnalyticsImpl::SendParamDict(const String& eventName, const AnalyticsParameters& parameters) {
  EngineEvent(eventName, ObjectOf(parameters));
}

void AnalyticsEventSender::SendStringEvent(const String& eventName) {
  // The name is an argument and not the format string, so braces in it are printed as they are.
  Log::Info("{}", eventName);
  EngineEvent(eventName, nullptr);
}

// Only the name goes to the log. The parameters are copied for the event, so the caller's object
// is left unchanged.
void AnalyticsEventSender::SendDictionaryEvent(const String& eventName, const Json& parameters) {
  Log::Info("{}", eventName);
  EngineEvent(eventName, parameters);
}

}  // namespace tarvil::shop_tools
