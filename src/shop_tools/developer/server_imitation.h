#pragma once

#include "engine/scene/component.h"
#include "network/diagnostics/hook_commands_and_events.h"
#include "network/stats/stats_collection.h"

namespace tarvil::shop_tools {

/// Keeps every request from the servers while it exists; an inner handler may answer them. For test scenes only.
class ServerImitation : public Component, public IHookCommand {
 public:
  void SetHookCommand(Handle<IHookCommand> handler) { hookCommand = std::move(handler); }
  /// Never asks for an empty reply: a request is answered only through `SendReply`.
  bool OnHookCommandToServer(int32_t id, const String& nameMethod, const String& json) override;
  void SendReply(int64_t id, const Json& reply, ServerType serverType) const {
    hookCommandsAndEvents->SendReply(id, reply, serverType);
  }
  static void SendLocalEventWebEvent(const Json& data, const String& eventName, ServerType serverType) {
    HookCommandsAndEvents::SendEvent(data, eventName, serverType);
  }

  Ref<HookCommandsAndEvents> hookCommandsAndEvents;
  Handle<IHookCommand> hookCommand;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

/// Makes the lobby seem to send the player's account with the stats set on the scene.
class SendEventUserInfo : public Component {
 public:
  void OnSendStats() const;

  Handle<ServerImitation> serverImitation;
  List<Stat> stats;
};

}  // namespace tarvil::shop_tools
