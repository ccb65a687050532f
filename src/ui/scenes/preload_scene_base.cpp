/*
 * Ties a screen's root to the connection of the server that it names. Creation subscribes to
 * connection events, initialises at once if that server is already connected, and calls
 * AfterCreate last in either case.
 */
#include "ui/scenes/preload_scene_base.h"

#include "core/game_state/update_events_from_server.h"
#include "network/client/network_client.h"
#include "network/client/network_controller.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::ui {

TARVIL_REFLECT(PreloadSceneBase, Component) {}

void PreloadSceneBase::OnCreate() {
  UpdateEventsFromServer::Get().OnConnectToServer.Subscribe(this, &PreloadSceneBase::OnConnectToServer);
  UpdateEventsFromServer::Get().OnDisconnectToServer.Subscribe(this, &PreloadSceneBase::OnDisconnectToServer);
  CheckConnectedAndCallInit(InitIfConnectThisServer());
  AfterCreate();
}

bool PreloadSceneBase::CheckIsConnect(ServerType type) { return Network().IsConnectToServer(type); }

void PreloadSceneBase::CheckConnectedAndCallInit(ServerType type) {
  if (CheckIsConnect(type)) InitIfConnect(Network().GetClientByServerType(type)->GetConnectingInfo());
}

void PreloadSceneBase::OnConnectToServer(const ConnectingInfo& connectingInfo) {
  // Connections to other servers are ignored. The screen is entered from here only while no
  // dispatcher is loaded.
  if (connectingInfo.TypeServer == InitIfConnectThisServer() && !Scenes().IsDispatcherLoaded()) OnEnterPreloadScene();
}

}  // namespace tarvil::ui
