/*
 * Edits the player's profile through two separate components. `EditProfileMain` raises the current
 * data for a picker, takes the edited data back and sends it to the server. `WindowEditProfile`
 * only collects a gender and an avatar name from its tabs, then passes itself to its callbacks, so
 * that the listener can read the choice.
 */
#include "social/profile/edit_profile.h"

#include "core/analytics/analytics_service.h"
#include "core/game_state/game_info.h"
#include "core/localization/localization.h"
#include "engine/base/core/log.h"
#include "network/protocol/user_api.h"
#include "network/stats/typed_client_stats.h"
#include "ui/service/ui_service.h"

namespace tarvil::social {

TARVIL_REFLECT(WindowEditProfile, Component) {
  TARVIL_FIELDS(windowAnimation, inputField, modeModalQuestionWindow, manAvatarTabPanel, womanAvatarTabPanel,
                selectAvatarName, selectGenderName);
  TARVIL_METHODS(ShowWindow, OnSwitchGender, OnSelectAvatar, OnPressOk, OnClose);
}

TARVIL_REFLECT(EditProfileMain, Component) {
  TARVIL_FIELDS(onEditClick, onUpdateSuccess);
  TARVIL_METHODS(OnEditClick, OnEditInfoReceived);
}

Ref<shop_tools::SelectAvatarFlagData> EditProfileMain::GetCurrentInfo() {
  const Ref<AccountInfo> account = GameInfo::Get().AccountInfo;
  if (!account) {
    Log::Info("account info is null");
    return nullptr;
  }
  // An account without stats still opens the picker, with each value read from an empty
  // collection; only a missing account gives null.
  const auto stats = account->stats ? account->stats : Ref<StatsCollection>(StatsCollection{});
  return shop_tools::SelectAvatarFlagData{.avatarName = stats->Get(TypedClientStats::avatar),
                                          .flagName = stats->Get(TypedClientStats::flag),
                                          .login = stats->Get(TypedClientStats::nickname)};
}

void EditProfileMain::OnEditClick() {
  const auto current = GetCurrentInfo();
  // Without an account, neither the picker nor analytics hears of the click.
  if (!current) return;
  onEditClick.Invoke(current);
  Analytics().SendStringEvent("start_edit_self_profile");
}

void EditProfileMain::OnEditInfoReceived(const Ref<shop_tools::SelectAvatarFlagData>& newEditInfo) {
  if (!GameInfo::Get().AccountInfo || !newEditInfo) return;
  Network().Send(ClientApi::user::update,
                 {.nickname = newEditInfo->login, .avatar = newEditInfo->avatarName, .flag = newEditInfo->flagName},
                 ui::Ui().WrapSend<NoReply>({this, &EditProfileMain::OnUpdateReply}, true, false));
}

// The simpler editor

void WindowEditProfile::ShowWindow() {
  if (windowAnimation) windowAnimation->ShowWindow();
  for (const Handle<ui::TabPanel>* panel : {&manAvatarTabPanel, &womanAvatarTabPanel}) {
    if (*panel) (*panel)->SwitchTab(0, true);
  }
}

void WindowEditProfile::OnSwitchGender(int32_t index) {
  // Index 0 is male; any other index counts as female.
  const bool isMale = index == 0;
  selectGenderName = isMale ? kMale : kFemale;
  // A new gender starts from its first avatar, whatever was chosen before.
  selectAvatarName = isMale ? "male1" : "female1";
  // Both panels are hidden before one is shown, so the other gender's avatars never stay visible
  // beside it.
  for (const Handle<ui::TabPanel>* panel : {&manAvatarTabPanel, &womanAvatarTabPanel}) {
    if (*panel) (*panel)->sceneObject->SetActive(false);
  }
  const Handle<ui::TabPanel>& shown = isMale ? manAvatarTabPanel : womanAvatarTabPanel;
  // The names are already set by now, so the choice of gender holds even without a panel.
  if (!shown) return;
  shown->sceneObject->SetActive(true);
  shown->SwitchTab(0, true);
}

void WindowEditProfile::OnSelectAvatar(const Handle<SceneObject>& tab) {
  if (!tab) return;
  // A tab without a `TabName` leaves the earlier avatar chosen.
  if (const auto name = tab->GetComponent<ui::TabName>()) selectAvatarName = name->tabName;
}

void WindowEditProfile::OnPressOk() {
  // The check needs an input field; without one, OK goes straight to the listener.
  if (inputField && inputField->GetText().empty()) {
    if (modeModalQuestionWindow) modeModalQuestionWindow->ShowMessageWindow(Localization::Get("LoginIsEmpty"), "");
    return;
  }
  // The window does not hide itself here; that is left to the listener.
  if (OnOk) OnOk(this);
}

void WindowEditProfile::OnClose() {
  if (OnCloseWindow) OnCloseWindow(this);
}

}  // namespace tarvil::social
