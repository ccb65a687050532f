/*
 * Puts itself between the client and its servers by hooking outgoing commands, which it passes to
 * an optional inner handler, and lets scene components raise events as if a server had sent them.
 */
#include "shop_tools/developer/server_imitation.h"

#include "engine/reflect/reflect.h"
#include "network/records/player/account.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(ServerImitation, Component) {}
TARVIL_REFLECT(SendEventUserInfo, Component) {
  TARVIL_FIELDS(serverImitation, stats);
  TARVIL_METHODS(OnSendStats);
}

void ServerImitation::OnCreate() {
  hookCommandsAndEvents = MakeRef<HookCommandsAndEvents>();
  // The listener is set before the hook starts; `OnDestroy` stops the hook before taking it away.
  hookCommandsAndEvents->SetHookCommandToServerListener(this);
  hookCommandsAndEvents->StartHook();
}

void ServerImitation::OnDestroy() {
  hookCommandsAndEvents->StopHook();
  hookCommandsAndEvents->SetHookCommandToServerListener(nullptr);
}

bool ServerImitation::OnHookCommandToServer(int32_t id, const String& nameMethod, const String& json) {
  if (hookCommand) hookCommand->OnHookCommandToServer(id, nameMethod, json);
  return false;
}

void SendEventUserInfo::OnSendStats() const {
  UserInfo info;
  // Copied into a new collection, leaving the scene's list alone.
  info.stats = MakeRef<StatsCollection>(stats);
  ServerImitation::SendLocalEventWebEvent(ToJson(info), "event.account_info", ServerType::LobbyServer);
}

}  // namespace tarvil::shop_tools
