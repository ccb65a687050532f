#pragma once

#include "engine/assets/asset.h"
#include "engine/reflect/json_mapping.h"
#include "network/client/network_controller.h"

namespace tarvil::inline network {

/// Stands in for the servers while a hook is installed. A `Tracked` class implements it.
class IHookCommand {
 public:
  virtual ~IHookCommand() = default;

  /// `json` is the whole request. True has it answered at once with an empty reply; false leaves that to `SendReply`.
  virtual bool OnHookCommandToServer(int32_t id, const String& nameMethod, const String& json) = 0;
};

/// Keeps every request off the sockets, and lets replies and events be made up. It still needs a connection.
class HookCommandsAndEvents final : public Tracked, public IHookCommandsAndEventsServer {
 public:
  void SetHookCommandToServerListener(Handle<IHookCommand> handler) { hookCommand = std::move(handler); }
  void StartHook() { Network().SetHookCommandAndEventListener(this); }
  void StopHook() { Network().SetHookCommandAndEventListener(nullptr); }

  bool OnHookSendJsonToServer(const std::string& json, AbstractConnection& connection) override;
  bool OnHookEventsFromServer(const SeverEventJson& event) override { return event.isCustom; }

  // `data` and `reply` are records or `Json`. Without a connection of that type, these do nothing.
  static void SendEvent(const auto& data, const String& eventName, ServerType serverType) {
    InjectEvent(ToJson(data), eventName, serverType);
  }
  void SendReply(int64_t id, const auto& reply, ServerType serverType) { InjectReply(id, ToJson(reply), serverType); }

 private:
  static void InjectEvent(Json data, const String& eventName, ServerType serverType);
  static void InjectReply(int64_t id, Json data, ServerType serverType);

  Handle<IHookCommand> hookCommand;
};

/// An event kept as an asset, to be raised on demand. The asset's `name` is the event's.
class EventEmulator : public Asset {
 public:
  void Emulate() const { Network().EmulateEvent(name, json); }

  String json;
};

}  // namespace tarvil::inline network
