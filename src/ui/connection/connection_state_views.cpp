/*
 * Shows the state of a server connection and the ping of any host. Both views put what they learn
 * into observables, whose subscriptions from `OnStart` raise the events for the interface. The
 * sources are tied to being enabled: network subscriptions for `ServerConnectionStateUI`, and a
 * cancellable coroutine for `PingUI`.
 */
#include "ui/connection/connection_state_views.h"

#include <future>

#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/platform/address.h"
#include "engine/platform/outside/pinger.h"
#include "engine/reflect/enums.h"
#include "network/client/network_controller.h"

namespace tarvil::ui {

namespace {

/// Absent, with the reason logged, for an unknown host.
Task<std::optional<std::string>> ResolveFirstAddress(std::string host, CancellationToken token) {
  // The lookup can block, so it gets a thread of its own. It holds a copy of `host`, because the
  // detached thread may outlive this coroutine.
  std::packaged_task lookUp([host] { return ResolveHost(host).front(); });
  auto found = lookUp.get_future();
  std::thread(std::move(lookUp)).detach();
  // A wait of zero only asks whether the result is there, so the frame is not held up.
  co_await Until([&] { return found.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, token);
  try {
    // Rethrows here what the lookup threw on its thread.
    co_return found.get();
  } catch (const std::runtime_error& error) {
    Log::Exception(error);
    co_return std::nullopt;
  }
}

}  // namespace

TARVIL_REFLECT(ServerConnectionStateUI, Component) {
  TARVIL_FIELDS(serverType, onServerTypeName, onPingMillis, onConnectedToServer);
  TARVIL_METHODS(ForceDisconnect);
}

TARVIL_REFLECT(PingUI, Component) {
  TARVIL_FIELDS(address, maxWaitSeconds, restartAfterSeconds, delayBetweenPings, onPing);
}

void ServerConnectionStateUI::ForceDisconnect() { Network().DisconnectToServer(serverType); }

void ServerConnectionStateUI::OnStart() {
  pingMillis.Subscribe(this, [this](int32_t ping) { onPingMillis.Invoke(ping); });
  connectedToServer.Subscribe(this, [this](bool isConnected) { onConnectedToServer.Invoke(isConnected); });
}

void ServerConnectionStateUI::OnEnable() {
  onServerTypeName.Invoke(EnumName(serverType));
  onDisable += Network().GetServerConnectionProperty(serverType).Subscribe(this, [this](bool isConnected) {
    connectedToServer.Set(isConnected);
  });
  onDisable +=
      Network().GetPingToServerProp(serverType).Subscribe(this, [this](int32_t ping) { pingMillis.Set(ping); });
}

void PingUI::OnStart() {
  pingProp.Subscribe(this, [this](int32_t ping) { onPing.Invoke(ping); });
}

void PingUI::OnDisable() {
  pingProp.Set(kNoPing);
  probe.Cancel();
}

// The name is resolved once per enabling. The loop has no exit of its own and relies on `token`,
// which `OnDisable` cancels.
Task<> PingUI::Probe(CancellationToken token) {
  const auto ip = co_await ResolveFirstAddress(address, token);
  if (!ip) co_return pingProp.Set(kNoPing);
  Log::Info("PingUI: '{}' to '{}'", address, *ip);
  while (true) {
    co_await PingOnce(*ip, token);
    co_await Delay(delayBetweenPings, token);
  }
}

Task<> PingUI::PingOnce(std::string ip, CancellationToken token) {
  constexpr double kMillisecondsPerSecond = 1000;
  const Pinger::Ping ping = Pinger::Get().Start(ip);
  const double start = Time::UnscaledNow();
  double nextReport = maxWaitSeconds;
  for (double waited = 0; waited < restartAfterSeconds;) {
    co_await NextFrame(token);
    // Tested before the time, so an answer that arrives in the frame of the deadline still counts.
    if (const auto milliseconds = ping()) co_return pingProp.Set(*milliseconds);
    waited = Time::UnscaledNow() - start;
    if (waited < nextReport) continue;
    // With the defaults of 1 and 2 seconds, a silent host shows about 1000, then about 2000; the
    // attempt then ends, and `Probe` starts another after its delay.
    pingProp.Set(static_cast<int32_t>(waited * kMillisecondsPerSecond));
    nextReport += maxWaitSeconds;
  }
}

}  // namespace tarvil::ui
