/*
 * Keeps the menu's soldier in step with the inventory, and handles the community button. Entering
 * the scene and an inventory update both lead to `Rebuild`, which compares the model on show with
 * the server's before it loads anything. The button opens its link even when the lobby has not
 * authorized the player, and only the message to the lobby depends on that.
 */
#include "metagame/main_menu/main_menu_main.h"

#include "core/game_state/lobby_authorization_service.h"
#include "core/services/services.h"
#include "engine/assets/terms.h"
#include "engine/base/core/errors.h"
#include "engine/base/core/log.h"
#include "engine/platform/outside/link_opener.h"
#include "inventory/model/inventory_service.h"
#include "network/client/network_controller.h"
#include "network/protocol/user_api.h"

namespace tarvil::metagame {

TARVIL_REFLECT(MainMenuLoadModel, Component) {
  TARVIL_FIELDS(sharedModelViewPoint);
  TARVIL_METHODS(LoadModel);
}

TARVIL_REFLECT(MainMenuMain, ui::PreloadSceneBase) {
  TARVIL_FIELDS(mainMenuLoadModel);
  TARVIL_METHODS(TestSetModel);
}

TARVIL_REFLECT(MainMenu, Component) {}

TARVIL_REFLECT(SocialButton, Component) {
  TARVIL_FIELDS(linkTerm);
  TARVIL_METHODS(OnClick);
}

void MainMenuLoadModel::OnEnable() {
  // The menu can open before the lobby has sent the inventory.
  if (const auto inventory = Services::Get<inventory::InventoryService>()) {
    // `OnDisable` clears this, so a menu that is enabled again does not end up subscribed twice.
    subscriptions += inventory->OnUpdateInventory.Subscribe(this, &MainMenuLoadModel::LoadModel);
  }
}

Task<> MainMenuLoadModel::Rebuild() {
  if (std::exchange(isStartLoadModel, true)) co_return;
  // Made after the early return, so a dropped call cannot clear the flag of the rebuild still
  // running.
  const ScopeGuard done([this] { isStartLoadModel = false; });
  const auto viewer = sharedModelViewPoint->GetViewerCharacterModel();
  if (!viewer->IsModelEqualsServer()) co_await viewer->SetCurrentUserModel(/*hideCamera=*/true);
}

void SocialButton::OnClick() {
  const String link = Terms::Find(linkTerm);
  if (link.empty()) return Log::Error("link not found");
  LinkOpener::Get().Open(link);
  if (LobbyAuthorizationService::Get().IsAuthorized()) Network().Send(ClientApi::social::join);
}

}  // namespace tarvil::metagame
