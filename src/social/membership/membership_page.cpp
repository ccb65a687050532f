/*
 * Connects a social page to the account's arrival and to the create-or-join window; a derived page
 * supplies the refresh and the answers to the window's buttons.
 */
#include "social/membership/membership_page.h"

#include "core/game_state/account_waiter.h"

namespace tarvil::social {

TARVIL_REFLECT(MembershipPage, Component) {
  TARVIL_FIELDS(showRatingUi, rootContentGroup, windowCreateOrJoin);
  TARVIL_METHODS(UpdateInfo, PressWindowJoin, PressWindowCreate, PressWindowClose);
}

void MembershipPage::UpdateWhenSignedIn() {
  const AccountWaiter::Action update{this, &MembershipPage::UpdateInfo};
  // Holds its own copy of `update`, because the clean-up runs from `OnDisable`, after this
  // method's locals are gone.
  subscriptions.OnClear({this, [update] { AccountWaiter::RemoveWaiter(update); }});
  AccountWaiter::AddWaiterOnce(ServerType::LobbyServer, update);
}

WindowCreateOrJoinGroup& MembershipPage::PrepareOffer() {
  rootContentGroup->Hide();
  windowCreateOrJoin->OnPressJoin = {this, &MembershipPage::PressWindowJoin};
  windowCreateOrJoin->OnPressCreate = {this, &MembershipPage::PressWindowCreate};
  windowCreateOrJoin->OnPressClose = {this, &MembershipPage::PressWindowClose};
  return *windowCreateOrJoin;
}

}  // namespace tarvil::social
