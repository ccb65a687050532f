/*
 * Reopens the lobby connection after a drop and decides when the player hears of it.
 * `OnDisconnect` starts a delayed `Reconnect` and uses up the quiet attempts, which `OnConnect`
 * restores. `OnPing` turns a slow connection into a drop and so joins the same path. A sign-in
 * elsewhere sets `isSessionDisconnect`, which holds off new retries until the player answers the
 * window.
 */
#include "ui/connection/reconnect_service.h"

#include "core/localization/localization.h"
#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/scene/world.h"
#include "network/client/network_controller.h"
#include "network/protocol/account_api.h"
#include "ui/service/ui_service.h"

namespace tarvil::ui {

namespace {

constexpr ServerType kLobby = ServerType::LobbyServer;
/// As the server spells it. It is also the term of the notice.
constexpr std::string_view kSignedInElsewhere = "connect_from_antoher_device";

}  // namespace

TARVIL_REFLECT(ReconnectService, Component) {
  TARVIL_FIELDS(disconnectWindow, errorNetworkWindow, countAutoReconnect, timeWaitToReconnect,
                reconnectAfterPingMillis);
  TARVIL_METHODS(ForceDisconnect);
}

void ReconnectService::ForceDisconnect() { Network().DisconnectToServer(kLobby); }

void ReconnectService::OnCreate() {
  // Filled here as well as in `OnConnect`, so that drops before the first connection have their
  // quiet attempts too.
  currentCountReconnects = countAutoReconnect;
  NetworkController::OnConnectEvent.Subscribe(this, &ReconnectService::OnConnect);
  NetworkController::OnDisconnectEvent.Subscribe(this, &ReconnectService::OnDisconnect);
  // Kept in a member because `OnDestroy` needs the same object to remove the listener.
  disconnectEvent = EventSessionDisconnect::Make({this, &ReconnectService::OnSessionDisconnect});
  Network().AddEventListener(disconnectEvent);
  Network().GetPingToServerProp(kLobby).Subscribe(this, &ReconnectService::OnPing);
}

void ReconnectService::OnDestroy() { Network().RemoveEventListener(disconnectEvent); }

void ReconnectService::OnConnect(const Ref<AbstractConnection>& connection) {
  if (connection->GetServerType() != kLobby) return;
  reconnectAfterPingExcess = true;
  currentCountReconnects = countAutoReconnect;
  if (disconnectWindow->IsShow()) disconnectWindow->Hide();
}

void ReconnectService::OnDisconnect(const Ref<AbstractConnection>& connection) {
  if (isSessionDisconnect || connection->GetServerType() != kLobby) return;
  reconnectAfterPingExcess = false;
  Log::Info("OnDisconnect");
  // Comes before the count is tested, so attempts go on while the window is up. With a count of 3,
  // three drops pass quietly and the fourth shows it.
  ReconnectLater();
  if (currentCountReconnects > 0) {
    --currentCountReconnects;
  } else if (!disconnectWindow->IsShow() && Ui().IsEnableUi.Get()) {
    disconnectWindow->Show();
  }
}

void ReconnectService::OnPing(int32_t milliseconds) {
  if (!reconnectAfterPingExcess || milliseconds <= reconnectAfterPingMillis) return;
  // Cleared before the disconnect, so further high pings ask for no second one until `OnConnect`
  // sets it again. A ping equal to the limit is still accepted.
  reconnectAfterPingExcess = false;
  ForceDisconnect();
}

void ReconnectService::OnSessionDisconnect(const Ref<SessionDisconnectData>& notice) {
  if (!Ui().IsEnableUi.Get() || notice->cause != kSignedInElsewhere) return;
  // Set before the window is tested, so that a repeated notice blocks retries too.
  isSessionDisconnect = true;
  if (errorNetworkWindow->IsShow()) return;

  // Where the platform is slow to end the application, or refuses to, the player gets the window.
  World::Current().RequestQuit();
  errorNetworkWindow->SetTextButtons("", "", Localization::GetCommon("reconnect"));
  errorNetworkWindow->Show(Localization::GetCommon(notice->cause), false);
  // Closing the window resumes the session just as the button does.
  errorNetworkWindow->OnPressCenter = errorNetworkWindow->OnPressClose = {this, &ReconnectService::ResumeSession};
}

void ReconnectService::ResumeSession() {
  // Must be cleared first, or `OnDisconnect` would ignore a drop of the new connection.
  isSessionDisconnect = false;
  errorNetworkWindow->Hide();
  Reconnect();
}

Task<> ReconnectService::ReconnectLater() {
  co_await Delay(timeWaitToReconnect);
  Reconnect();
}

void ReconnectService::Reconnect() {
  const String url = Network().lobbyWorkUrl.Get();
  if (url.empty()) return Log::Warning("lobbyWorkUrl == null");
  // The connection may have been opened during the delay, by the player or another pending
  // attempt.
  if (!Network().IsConnectToServer(kLobby)) Network().ConnectToServer({url, kLobby});
}

}  // namespace tarvil::ui
