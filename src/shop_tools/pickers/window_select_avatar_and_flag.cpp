/*
 * Runs two windows in which a player picks an avatar and a nickname, the first of them with a flag
 * as well. Each shows itself, waits until the avatar strip is built, and only then fills its other
 * fields. Saving reads the avatar from the strip and the nickname from the text field, stops with
 * a message if the nickname is empty, and otherwise hands one `SelectAvatarFlagData` to the
 * callbacks. The flag travels separately: `currentFlagSelect` is set on filling and again when the
 * flag window reports a choice.
 */
#include "shop_tools/pickers/window_select_avatar_and_flag.h"

#include "content/cache/resources_service.h"
#include "core/game_state/game_info.h"
#include "core/localization/localization.h"
#include "core/services/services.h"
#include "engine/base/core/log.h"
#include "engine/ui/input/input_system.h"
#include "shop_tools/shop/model/shop_service.h"

namespace tarvil::shop_tools {

namespace {

// Finishes only when the strip has been built, so both windows can set the login after awaiting
// it. The block is a local of the coroutine: it lasts through both waits and ends with the
// coroutine, also when one of them throws.
Task<> FillWithAvatars(Handle<ScrollerInfinitySelect> picker, String currentAvatar) {
  // What the player typed meanwhile would be overwritten.
  const auto block = InputSystem::Get().Block();
  const auto avatars = co_await content::ResourcesService::Get().GetAvatarImagesAsync();
  co_await picker->ShowWindow(currentAvatar, avatars, Services::Get<ShopService>()->GetAvailableAvatars(avatars));
}

// Compares absence separately, so an absent text and an empty one differ even if `==` takes them
// for equal.
bool IsSame(const String& a, const String& b) { return a == b && a.IsNull() == b.IsNull(); }

}  // namespace

TARVIL_RECORD(SelectAvatarFlagData, Record, avatarName, flagName, login)
TARVIL_RECORD(CreateOrEditModeSelectAvatar, Component, createModeItems, editModeItems)

TARVIL_REFLECT(WindowSelectAvatarAndFlag, Component) {
  TARVIL_FIELDS(flagImage, loginInputField, modalQuestionWindow, onSave, scrollerInfinitySelect, windowSelectFlag,
                commonLocalize, isCanHideByPressBackground, createOrEditModeSelectAvatar, OnShowWindow);
  TARVIL_METHODS(ShowModeCreateNewUser, ShowModeEditUser, HideWindow, OnShowWindowSelectFlags, OnPressSave,
                 OnPressBackground);
  // `ShowWindow` has two overloads, so its address is ambiguous until the parameter type picks
  // one.
  type.Method<Overload<const Ref<SelectAvatarFlagData>&>(&Self::ShowWindow)>("ShowWindow");
}

TARVIL_REFLECT(WindowSelectAvatarInProfile, Component) {
  TARVIL_FIELDS(loginInputField, modeModalQuestionWindow, scrollerInfinitySelect);
  TARVIL_METHODS(OnPressSave);
}

bool AvatarNameFlagNameLoginComparer::Equals(const Ref<SelectAvatarFlagData>& a, const Ref<SelectAvatarFlagData>& b) {
  // With at least one record absent, this is true only if both are. Past this line both can be
  // dereferenced.
  if (!a || !b) return a == b;
  return IsSame(a->avatarName, b->avatarName) && IsSame(a->flagName, b->flagName) && IsSame(a->login, b->login);
}

void CreateOrEditModeSelectAvatar::SwitchItems(const List<Handle<SceneObject>>& items, bool active) {
  for (const auto& item : items) item->SetActive(active);
}

// Takes its texts by value because they are used after the wait, when references to a caller's
// strings might no longer be valid.
Task<> WindowSelectAvatarAndFlag::ShowWindow(String currentAvatar, String currentLogin, String currentFlag) {
  sceneObject->Show();
  co_await FillWithAvatars(scrollerInfinitySelect, currentAvatar);
  UpdateFlag(currentFlag);
  loginInputField->SetText(currentLogin);
  OnShowWindow.Invoke();
}

void WindowSelectAvatarAndFlag::ShowWindow(const Ref<SelectAvatarFlagData>& current) {
  // `current` must not be null. The task is not awaited, so the mode is switched without waiting
  // for the avatars, the flag or the login.
  ShowWindow(current->avatarName, current->login, current->flagName);
  ShowModeEditUser();
}

void WindowSelectAvatarAndFlag::UpdateFlag(const String& flagName) {
  // An empty name becomes the default flag here, so what is shown, what the flag window marks and
  // what a save sends are the same flag.
  currentFlagSelect = flagName.empty() ? GlobalValues::DefaultFlagName : flagName;
  flagImage->SetFlag(currentFlagSelect);
  windowSelectFlag->SetFocusFlag(currentFlagSelect);
}

void WindowSelectAvatarAndFlag::OnShowWindowSelectFlags() {
  windowSelectFlag->CreateWindow({this, &WindowSelectAvatarAndFlag::OnSwitchFlag});
}

void WindowSelectAvatarAndFlag::OnPressSave() {
  const String login = loginInputField->GetText();
  if (login.empty()) return modalQuestionWindow->ShowMessageWindow(commonLocalize->Format("login_is_empty"), "");
  // Hides the window before the callbacks run, so one that shows it again is not undone. The
  // fields are still read afterwards, which hiding does not prevent.
  HideWindow();
  SendValuesToServer(scrollerInfinitySelect->currentSelectImageName, login, currentFlagSelect);
}

void WindowSelectAvatarAndFlag::OnPressBackground() {
  if (isCanHideByPressBackground) HideWindow();
}

// Called when the flag window saves. The sprite is ignored because `flagImage` is set by name.
void WindowSelectAvatarAndFlag::OnSwitchFlag(const String& flagName, const Ref<Sprite>&) {
  currentFlagSelect = flagName;
  flagImage->SetFlag(flagName);
}

void WindowSelectAvatarAndFlag::SendValuesToServer(const String& avatar, const String& login, const String& flag) {
  Log::Info("{} - {} - {}", avatar, login, flag);
  const Ref<SelectAvatarFlagData> choice = SelectAvatarFlagData{.avatarName = avatar, .flagName = flag, .login = login};
  // Both receivers get the same record, this callback before the listeners of `onSave`.
  OnEndAvatarSelect(choice);
  onSave.Invoke(choice);
}

Task<> WindowSelectAvatarInProfile::ShowWindow(String currentAvatar, String currentLogin) {
  sceneObject->Show();
  co_await FillWithAvatars(scrollerInfinitySelect, currentAvatar);
  loginInputField->SetText(currentLogin);
}

void WindowSelectAvatarInProfile::OnPressSave() {
  const String login = loginInputField->GetText();
  if (login.empty()) return modeModalQuestionWindow->ShowMessageWindow(Localization::Get("LoginIsEmpty"), "");
  SendUpdateValuesToServer(scrollerInfinitySelect->currentSelectImageName, login);
}

void WindowSelectAvatarInProfile::SendUpdateValuesToServer(const String& avatar, const String& login) {
  Log::Info("{} - {}", avatar, login);
  // The player picks no flag in this window, so `flagName` carries no choice here.
  OnOk(SelectAvatarFlagData{.avatarName = avatar, .flagName = "", .login = login});
}

}  // namespace tarvil::shop_tools
