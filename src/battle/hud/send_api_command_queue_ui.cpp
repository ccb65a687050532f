/*
 * Passes four values of one command queue, found by its command name and server, on to scene
 * events while the component is enabled.
 */
#include "battle/hud/send_api_command_queue_ui.h"

#include "network/client/network_controller.h"
#include "network/protocol/command_catalogue.h"
#include "ui/bindings/forward.h"

namespace tarvil::battle {

TARVIL_REFLECT(SendApiCommandQueueUI, Component) {
  TARVIL_FIELDS(commandName, serverType, queueSize, queueEmpty, canUseCommand, connectedToServer);
}

List<String> SendApiCommandQueueUI::AllMethods() { return CommandPaths(); }

void SendApiCommandQueueUI::OnEnable() {
  // The queue is chosen here, so a change to `commandName` or `serverType` takes effect only at
  // the next enable.
  SendApiCommandQueue& queue = Network().GetCommandQueueByCommandName(commandName, serverType);
  subscriptions += ui::Forward(queue.queueSize, this, queueSize);
  subscriptions += ui::Forward(queue.queueEmpty, this, queueEmpty);
  subscriptions += ui::Forward(queue.canUseCommand, this, canUseCommand);
  subscriptions += ui::Forward(queue.connectedToServer, this, connectedToServer);
}

}  // namespace tarvil::battle
