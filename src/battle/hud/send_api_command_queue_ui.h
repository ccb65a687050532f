#pragma once

#include "engine/base/core/event.h"
#include "engine/scene/component.h"
#include "network/connection/server_type.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::battle {

/// Tells whether one command is under way. A button bound to `canUseCommand` works only while the server is connected
/// and the last press has been answered.
class SendApiCommandQueueUI : public Component {
 public:
  /// What `commandName` can be, each after its area: "battle/game.ready".
  static List<String> AllMethods();

  String commandName;
  ServerType serverType = ServerType::LobbyServer;

  ui::UniEventInt queueSize;
  ui::UniEventBool queueEmpty;
  ui::UniEventBool canUseCommand;
  ui::UniEventBool connectedToServer;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
