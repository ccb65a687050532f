/*
 * Lets the player search for others by name or id and hands the picked ones to a callback.
 * WindowFindUsers passes its settings to FindByUsersTab, which sends the typed text to
 * WindowFindRequests and gets the result back in ShowFindUsers. There the list is filtered and
 * given to FindUserScroller, which builds a row for each player left. The toggles of those rows
 * hold the selection until OK reads it.
 */
#include "social/friends/window_find_users.h"

#include "content/cache/resources_service.h"
#include "social/model/own_player.h"

namespace tarvil::social {

TARVIL_RECORD(FindUserScrollerItem, ui::ScrollerItemBase, avatarImage, rankImage, nickLabel, toggleSelect)
TARVIL_REFLECT(FindUserScroller, ui::ScrollerBase<FindUserScrollerItem>) {}
TARVIL_RECORD(FindByUsersTab, Component, findUserScroller, inputFindNameOrId, labelListEmpty)

TARVIL_REFLECT(WindowFindUsers, Component, ui::IWindowFindUsers) {
  TARVIL_FIELDS(windowShowHideAnimation, findByUsersTab);
  TARVIL_METHODS(OnPressOkButton, OnPressCloseButton);
}

void FindUserScrollerItem::SetInfo(const Ref<ShortUserInfo>& user) {
  UserInfo = user;
  nickLabel->SetText(user->nickname);
  UpdateImages(user);
  // SetInfo can run again on the same row, and without the clearing each run would add another
  // subscription.
  toggleSelect->onValueChanged.Clear();
  toggleSelect->onValueChanged.Subscribe(this, &FindUserScrollerItem::OnSwitchToggle);
}

Task<> FindUserScrollerItem::UpdateImages(Ref<ShortUserInfo> user) {
  // Restarting cancels the token of the previous call, so a badge that loads late for an earlier
  // player is dropped after the wait.
  const CancellationToken request = latestImages.Restart();
  avatarImage->SetAvatar(user->avatar);
  // Clears the old badge at once, so that it does not stand beside the new nickname while the next
  // one loads.
  rankImage->SetSprite(nullptr);
  const Ref<Sprite> badge = co_await content::ResourcesService::Get().GetRankSpriteByIndexAsync(user->rankindex);
  // The row may have gone to another player meanwhile.
  if (!request.IsCancelled()) rankImage->SetSprite(badge);
}

void FindUserScrollerItem::OnSwitchToggle(bool isOn) {
  // Changes to off end here, so the rows that the scroller switches off do not call back into it.
  if (isOn) OnToggleSwitchOn(this);
}

void FindUserScroller::CreateItems(const List<Ref<ShortUserInfo>>& users, bool multiSelect) {
  RemoveOldItems();
  MultiSelect = multiSelect;
  for (const auto& user : users) {
    const auto row = CreateScrollItem();
    row->OnToggleSwitchOn = {this, &FindUserScroller::OnToggleSwitchOn};
    row->SetInfo(user);
  }
}

void FindUserScroller::OnToggleSwitchOn(Handle<FindUserScrollerItem> row) {
  // In single selection the newest pick wins: with A on, switching B on turns A off.
  if (MultiSelect) return;
  for (const auto& other : itemsList) {
    if (other != row) other->Off();
  }
}

void FindByUsersTab::OnEnable() {
  ShowFindUsers(List<Ref<ShortUserInfo>>::Empty());
  inputFindNameOrId->Clear();
  inputFindNameOrId->onEndEdit.Clear();
  inputFindNameOrId->onEndEdit.Subscribe(this, &FindByUsersTab::OnChangeTextFindNameOrId);
}

void FindByUsersTab::OnChangeTextFindNameOrId(const String& text) {
  if (WindowFindRequests) WindowFindRequests->OnFindUserInFriends(text, {this, &FindByUsersTab::ShowFindUsers});
}

void FindByUsersTab::ShowFindUsers(const List<Ref<ShortUserInfo>>& users) {
  if (users.IsNull()) return;
  const auto offered = RemoveExcludeUsers(RemoveCurrentUserFromEnumerable(users));
  findUserScroller->CreateItems(offered, MultiSelect);
  // Judged after the filtering, so a search that finds just the player or excluded users counts as
  // empty.
  labelListEmpty->SetActive(offered.empty());
}

List<Ref<ShortUserInfo>> FindByUsersTab::RemoveExcludeUsers(const List<Ref<ShortUserInfo>>& users) const {
  return users.Where([&](const Ref<ShortUserInfo>& user) { return !ExcludeUsersShow.Contains(user->uuid); });
}

List<Ref<ShortUserInfo>> FindByUsersTab::GetSelectedItems() const {
  const auto picked = findUserScroller->itemsList.Where([](const auto& row) { return row->InOn(); });
  return picked.Select([](const auto& row) { return row->UserInfo; });
}

void WindowFindUsers::ShowWindow(Handle<ui::IWindowFindRequests> requests, ui::UsersCallback onChosen,
                                 List<String> excludedUuids, bool multiSelect) {
  onSelectUsers = std::move(onChosen);
  // The tab reads these settings when results arrive, so they are in place before the window is
  // shown.
  findByUsersTab->WindowFindRequests = std::move(requests);
  findByUsersTab->MultiSelect = multiSelect;
  findByUsersTab->ExcludeUsersShow = excludedUuids.Copy();
  windowShowHideAnimation->ShowWindow();
}

void WindowFindUsers::OnPressOkButton() {
  const auto chosen = findByUsersTab->GetSelectedItems();
  if (chosen.empty()) return;
  HideWindow();
  onSelectUsers(chosen);
}

}  // namespace tarvil::social
