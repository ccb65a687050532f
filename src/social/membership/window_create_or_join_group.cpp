/*
 * Shows the offer to create or join in clan or group wording, fills in the creation price once the
 * server constants are loaded, and closes after any of its three answers.
 */
#include "social/membership/window_create_or_join_group.h"

#include "core/server_data/preload_server_constants_service.h"
#include "core/services/services.h"

namespace tarvil::social {

TARVIL_RECORD(WindowCreateOrJoinGroupLocalize, Component, groupTermHeader, groupTermWindowText, groupTermLeftButton,
              clanTermHeader, clanTermWindowText, clanTermLeftButton)

TARVIL_REFLECT(WindowCreateOrJoinGroup, Component) {
  TARVIL_FIELDS(localize, onPrice);
  TARVIL_METHODS(ShowWindowClan, ShowWindowGroup, HideWindow, PressJoin, PressCreate, PressClose);
}

void WindowCreateOrJoinGroupLocalize::SetClanWording(bool isClan) const {
  for (const auto& text : {clanTermHeader, clanTermWindowText, clanTermLeftButton}) text->SetActive(isClan);
  for (const auto& text : {groupTermHeader, groupTermWindowText, groupTermLeftButton}) text->SetActive(!isClan);
}

void WindowCreateOrJoinGroup::ShowWindowClan() {
  sceneObject->Show();
  localize->SetClanWording(true);
  // Not awaited: the window is already visible while the price loads.
  ShowPrice(&ModelConfig::clanCreationPriceCrystals);
}

void WindowCreateOrJoinGroup::ShowWindowGroup() {
  sceneObject->Show();
  localize->SetClanWording(false);
  ShowPrice(&ModelConfig::groupCreationPriceCrystals);
}

// The pointer to member lets one loader serve both prices; it is applied only after the wait, when
// the config can be read.
Task<> WindowCreateOrJoinGroup::ShowPrice(int32_t ModelConfig::* price) {
  const auto constants = Services::Get<PreloadServerConstantsService>();
  co_await constants->LoadDataFromServer();
  if (constants->ModelConfig) onPrice.Invoke((*constants->ModelConfig).*price);
}

// The action runs before the window hides, so an action that showed this same window again would
// see it closed.
void WindowCreateOrJoinGroup::Answer(const Callback<>& action) {
  action();
  HideWindow();
}

}  // namespace tarvil::social
