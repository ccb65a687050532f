/*
 * Passes a player's uuid to the private tab and opens the chat scene.
 */
#include "social/chat/show_private_chat_ui.h"

#include "social/chat/private_talks.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::social {

TARVIL_REFLECT(ShowPrivateChatUi, Component) {
  TARVIL_FIELDS(chatScene, playerOpenUuid);
  TARVIL_METHODS(SetUUID, Show);
}

void ShowPrivateChatUi::Show() {
  // Set before the scene opens, since the tab reads it when enabled.
  ChatTabPrivate::privateUuidOpen = playerOpenUuid;
  ui::Scenes().SetSceneFocus(chatScene.SceneName(), {.addCurrentSceneToStack = true});
}

}  // namespace tarvil::social
