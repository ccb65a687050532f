#pragma once

#include "core/analytics/analytics_service.h"
#include "engine/assets/asset.h"

namespace tarvil::shop_tools {

enum class SdkPlatform { Android, IOS };

struct SdkCredentials : Record {
  SdkPlatform Platform = SdkPlatform::Android;
  String Key;
  String Secret;
};

/// The analytics SDK's keys. Empty in the game's own files: a build for a store fills them in.
class SdkAnalyticsApiKey : public Asset {
 public:
  List<Ref<SdkCredentials>> Credentials;
};

class AttributionAnalyticsApiKey : public Asset {
 public:
  String androidApiKey;
  String iosApiKey;
};

/// Read by nothing; builds for the stores carry them.
class AnalyticKeyApi : public Asset {
 public:
  String androidKeyApi;
  String iosKeyApi;
};
class AnalyticsServiceConfig : public Asset {};

/// The mobile analytics SDK, which can also deliver push messages to `PushListeners`.
class SdkAnalyticsImpl : public AnalyticsBase {
 public:
  void Init() override;
  void SetUserID(const String& userId) override;
  void SendStringEvent(const String& eventName) override;
  void SendParamEvent(const String& eventName, const String& parameter, int32_t value) override;
  void SendParamEvent(const String& eventName, const String& parameter, bool value) override;
  void SendParamEvent(const String& eventName, const String& parameter, const String& value) override;
  void SendParamDict(const String& eventName, const AnalyticsParameters& parameters) override;

  // What the SDK's push manager reports, handed on to the listener's method of the matching name.
  void OnSdkTokenReceived(const String& token) const { Forward(OnTokenReceived, {Value::Of(token)}); }
  void OnSdkTokenFailed(const String& error) const { Forward(OnTokenFailed, {Value::Of(error)}); }
  void OnSdkPushReceived(const OrderedMap<String, String>& data) const { Forward(OnPushReceived, {Value::Of(data)}); }
  void OnSdkPushOpened(const String& message, const String& button) const {
    Forward(OnPushOpened, {Value::Of(message), Value::Of(button)});
  }

  Ref<SdkAnalyticsApiKey> apiKey;
  bool IsPushMessagesEnabled = false;
  bool IsLogEnabled = false;
  String PushSenderId;
  Handle<Component> PushListeners;
  String OnTokenReceived;
  String OnTokenFailed;
  String OnPushReceived;
  String OnPushOpened;

 private:
  void Forward(const String& methodName, std::vector<Value> arguments) const;
  void Custom(const String& eventName, Json parameters) const;
};

/// The attribution tracker.
class AttributionAnalyticsImpl : public AnalyticsBase {
 public:
  void Init() override;
  void SwitchDebugMode(bool isDebug) override;
  void SetUserID(const String& userId) override;
  void SendStringEvent(const String& eventName) override { Track(eventName, nullptr); }
  void SendParamEvent(const String& eventName, const String& parameter, int32_t value) override;
  void SendParamEvent(const String& eventName, const String& parameter, bool value) override;
  void SendParamEvent(const String& eventName, const String& parameter, const String& value) override;
  void SendParamDict(const String& eventName, const AnalyticsParameters& parameters) override;

  Ref<AttributionAnalyticsApiKey> apiKeys;

 private:
  void Track(const String& eventName, Json parameters) const;

  /// The tracker's parameter object: there is one once the tracker has been made.
  bool hasTracker = false;
};

/// The engine's own analytics.
class EngineAnalyticsImpl : public AnalyticsBase {
 public:
  void Init() override {}
  void SetUserID(const String& userId) override;
  void SendStringEvent(const String& eventName) override;
  void SendParamEvent(const String& eventName, const String& parameter, int32_t value) override;
  void SendParamEvent(const String& eventName, const String& parameter, bool value) override;
  void SendParamEvent(const String& eventName, const String& parameter, const String& value) override;
  void SendParamDict(const String& eventName, const AnalyticsParameters& parameters) override;
};

/// Sends straight to the engine's analytics, past the service.
struct AnalyticsEventSender {
  static void SendStringEvent(const String& eventName);
  /// `parameters` is an object.
  static void SendDictionaryEvent(const String& eventName, const Json& parameters);
};

}  // namespace tarvil::shop_tools
