#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/core/observable.h"
#include "engine/scene/component.h"
#include "network/connection/abstract_connection.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::ui {

/// Shows whether one server is connected, and its ping.
class ServerConnectionStateUI : public Component {
 public:
  void ForceDisconnect();

  ServerType serverType{};
  UniEventString onServerTypeName;
  UniEventInt onPingMillis;
  UniEventBool onConnectedToServer;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { onDisable.Clear(); }

  Observable<bool> connectedToServer{false};
  Observable<int32_t> pingMillis{0};
  Subscriptions onDisable;
};

/// Pings a host over and over while it is enabled, and shows the milliseconds: -1 for none.
class PingUI : public Component {
 public:
  String address;
  /// While an answer is overdue, the time waited is shown this often.
  float maxWaitSeconds = 1;
  float restartAfterSeconds = 2;
  float delayBetweenPings = 0.5f;
  UniEventInt onPing;

 private:
  static constexpr int32_t kNoPing = -1;

  void OnStart() override;
  void OnEnable() override { Probe(probe.Restart()); }
  void OnDisable() override;
  Task<> Probe(CancellationToken token);
  Task<> PingOnce(std::string ip, CancellationToken token);

  Observable<int32_t> pingProp{kNoPing};
  CancellationSource probe;
};

}  // namespace tarvil::ui
