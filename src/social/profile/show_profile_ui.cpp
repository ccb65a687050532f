/*
 * Hands the player's identifier to the profile page, then moves the focus to its scene.
 */
#include "social/profile/show_profile_ui.h"

#include "engine/reflect/reflect.h"
#include "social/profile/profile_main.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::social {

TARVIL_REFLECT(ShowProfileUI, Component) {
  TARVIL_FIELDS(profileScene, playerUUID);
  TARVIL_METHODS(SetPlayerUUID, Show, ShowPlayer);
}

void ShowProfileUI::Show() {
  // Checked first, so that with no scene set the profile page gets no request either.
  if (profileScene.SceneName().empty()) return;
  ProfileMain::Request(playerUUID);
  ui::Scenes().SetSceneFocus(profileScene.SceneName(), {.addCurrentSceneToStack = true});
}

void ShowProfileUI::ShowPlayer(const String& uuid) {
  SetPlayerUUID(uuid);
  Show();
}

}  // namespace tarvil::social
