#pragma once

#include "core/services/service.h"
#include "engine/base/data/ordered_map.h"
#include "engine/scene/component.h"
#include "network/connection/server_type.h"
#include "network/records/items/insignias.h"
#include "network/records/player/account.h"

namespace tarvil::inline core {

using AnalyticsParameters = OrderedMap<String, String>;

/// One analytics back end.
class AnalyticsBase : public Component {
 public:
  virtual void Init() = 0;
  virtual void SwitchDebugMode(bool /*isDebug*/) {}
  virtual void SetUserID(const String& userId) = 0;
  virtual void SendStringEvent(const String& eventName) = 0;
  virtual void SendParamEvent(const String& eventName, const String& parameter, int32_t value) = 0;
  virtual void SendParamEvent(const String& eventName, const String& parameter, bool value) = 0;
  virtual void SendParamEvent(const String& eventName, const String& parameter, const String& value) = 0;
  virtual void SendParamDict(const String& eventName, const AnalyticsParameters& parameters) = 0;
};

/// Hands each event to every back end, and logs it. It reports the player's id, rank and insignias by itself.
class AnalyticsService : public Component, public IService {
 public:
  void SetUserID(const String& userId);
  void SendStringEvent(const String& eventName);
  void SendParamEvent(const String& eventName, const String& parameter, int32_t value);
  void SendParamEvent(const String& eventName, const String& parameter, bool value);
  void SendParamEvent(const String& eventName, const String& parameter, const String& value);
  /// Keeps a literal from being taken for a flag.
  void SendParamEvent(const String& eventName, const String& parameter, const char* value) {
    SendParamEvent(eventName, parameter, String(value));
  }
  void SendParamDict(const String& eventName, const AnalyticsParameters& parameters);

  List<Handle<AnalyticsBase>> analytics;

 private:
  void OnCreate() override;
  void ForEachBackEnd(const std::function<void(AnalyticsBase&)>& call) const;
  void OnConnectToAccount(ServerType serverType, const Ref<AccountInfo>& account);
  void OnEventAccountInfoChanged(const Ref<AccountInfoChanged>& change);
  void OnUserInsignia(const Ref<CrudUserInsigniaData>& push);
};

/// `Analytics().SendStringEvent("open_shop")`. While no service is registered, events are only logged.
AnalyticsService& Analytics();

}  // namespace tarvil::inline core
