/*
 * Tells the lobby "offline" when the application is paused and "online" when it resumes. While the
 * lobby is not connected the change is dropped, not queued.
 */
#include "core/game_state/user_state_service.h"

#include "engine/reflect/enums.h"
#include "engine/scene/world.h"
#include "network/client/network_controller.h"
#include "network/protocol/user_api.h"

namespace tarvil::inline core {

TARVIL_REFLECT(UserStateService, Component) {}

void UserStateService::OnCreate() {
  World::Current().pauseChanged.Subscribe(this, &UserStateService::OnApplicationPause);
}

void UserStateService::OnApplicationPause(bool isPaused) {
  if (!Network().IsConnectToServer(ServerType::LobbyServer)) return;
  const UserState state = isPaused ? UserState::offline : UserState::online;
  // The state is sent as the enumerator's name, so renaming an enumerator changes the message.
  Network().Send(ClientApi::user::user_set_state, {.state = EnumName(state)});
}

}  // namespace tarvil::inline core
