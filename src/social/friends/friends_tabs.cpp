/*
 * Draws the tabs of the friends page from the lists in Friends() and redraws them when those or
 * the account change. FriendsMain empties the tabs and then initialises each one, which lets the
 * active tab draw. The friends tab has two modes, told apart by isFindUsers: the friends
 * themselves, or the results of a search that starts once a countdown in OnUpdate runs out. The
 * request tabs differ in the list they read and in which side of a request they show. Rows reach
 * the scroller through ShowUsers.
 */
#include "social/friends/friends_tabs.h"

#include "core/game_state/game_info.h"
#include "core/game_state/update_events_from_server.h"
#include "engine/async/time.h"
#include "engine/base/core/log.h"
#include "engine/base/text/text.h"
#include "network/stats/stats_names.h"
#include "social/friends/model/friends_service.h"
#include "social/model/own_player.h"
#include "social/profile/show_profile_ui.h"

namespace tarvil::social {

TARVIL_RECORD(FriendsTabBase, Component, FriendWindowAction, newtork, scrollerItems, showProfile, labelListEmpty)

TARVIL_REFLECT(FriendsTabListFriends, FriendsTabBase) {
  TARVIL_FIELDS(inputFindUsers, buttonSendAllGiftsToFriends, buttonGetAllIncomingGifts, delayWaitToUpdateAfterEdit);
  TARVIL_METHODS(OnChangeTextFindInput, OnEndEdit, OnSendAllGifts, OnGetAllGifts);
}

TARVIL_REFLECT(FriendsTabRequestList, FriendsTabBase) {}
TARVIL_REFLECT(FriendsTabIncomingRequestList, FriendsTabRequestList) {}
TARVIL_REFLECT(FriendsTabOutgoingRequestList, FriendsTabRequestList) {}
TARVIL_RECORD(FriendsMain, ui::PreloadSceneBase, tabs, waitIndicator)

namespace {

constexpr int kShortestSearch = 3;
constexpr float kSpinnerDelay = 0.5f;
constexpr float kNoTimeLimit = 0;

List<Ref<ShortUserInfo>> Cards(const List<Ref<FriendUserInfo>>& friends) {
  return friends.Select([](const Ref<FriendUserInfo>& user) -> Ref<ShortUserInfo> { return user; });
}

// MarkGiftsSent sets giftShipped, so a friend leaves this filter once a send to him has succeeded.
bool AwaitsGift(const Ref<FriendUserInfo>& user) { return !user->giftShipped; }
bool HasGiftWaiting(const Ref<FriendUserInfo>& user) { return user->giftReceived && !user->giftTaken; }

}  // namespace

void FriendsTabBase::OnEnable() {
  scrollerItems->OnPressItemInScroller = {this, &FriendsTabBase::OnPressItemInScroller};
  subscriptions += Friends().OnUpdateInfo.Subscribe(this, &FriendsTabBase::OnUpdateFriendsList);
  subscriptions += UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &FriendsTabBase::UpdateItems);
  // On the first enabling this may do nothing, because the page has not yet called InitFromMain;
  // that call then does the drawing.
  CallUpdateItems();
}

void FriendsTabBase::OnDisable() {
  // Unsubscribing comes first, so that no update can draw rows into a tab that is being hidden.
  subscriptions.Clear();
  if (scrollerItems) RemoveOldItems();
}

void FriendsTabBase::InitFromMain() {
  isInit = true;
  CallUpdateItems();
}

void FriendsTabBase::CallUpdateItems() {
  // A hidden tab is skipped here and draws when it is shown, since OnEnable calls this again.
  if (isInit && sceneObject->IsActiveInHierarchy()) UpdateItems();
}

void FriendsTabBase::OnPressItemInScroller(Handle<FriendsScrollerItem> row) {
  showProfile->ShowPlayer(row->User()->uuid);
}

void FriendsTabBase::ShowUsers(const List<Ref<ShortUserInfo>>& users) {
  const auto others = RemoveCurrentUserFromEnumerable(users);
  // Judged after the player is taken out, so a search that finds only the player shows the label
  // for an empty list.
  if (labelListEmpty) labelListEmpty->SetActive(others.empty());
  scrollerItems->SetItems(others, FriendWindowAction);
}

void FriendsTabListFriends::InitFromMain() {
  // While a search is on, the base call refreshes only the buttons, as UpdateItems keeps away from
  // the rows in that mode.
  FriendsTabBase::InitFromMain();
  // The page has emptied its lists, and that includes the results of a search.
  if (isFindUsers) OnFindUsers();
}

// MakeItems would end the search and replace its results, so during a search a change of the
// account touches only the buttons.
void FriendsTabListFriends::UpdateItems() { isFindUsers ? UpdateButtons() : MakeItems(); }

void FriendsTabListFriends::OnUpdateFriendsList() {
  UpdateItems();
  if (isFindUsers) OnFindUsers();
}

// Leaves the search mode before drawing. A search reply that comes in later finds isFindUsers
// false and is dropped.
void FriendsTabListFriends::MakeItems() {
  isFindUsers = false;
  shownQuery = {};
  UpdateButtons();
  ShowUsers(Cards(Friends().FriendsList));
}

void FriendsTabListFriends::UpdateButtons() {
  const auto& friends = Friends().FriendsList;
  // Until the account is known the button keeps its state. After that it needs both a waiting gift
  // and a positive iGiftRemained: three waiting gifts with 0 remaining leave it off.
  if (buttonGetAllIncomingGifts && GameInfo::Get().AccountInfo) {
    buttonGetAllIncomingGifts->SetInteractable(friends.Any(HasGiftWaiting) && OwnStat(StatsNames::iGiftRemained) > 0);
  }
  if (buttonSendAllGiftsToFriends) buttonSendAllGiftsToFriends->SetInteractable(friends.Any(AwaitsGift));
}

void FriendsTabListFriends::OnEndEdit(const String& text) {
  // A press on a row also ends the edit, and drawing the same rows again would take that row from under the finger.
  currentTimeWaitToUpdateAfterEdit = text == shownQuery ? std::nullopt : std::optional(0.0f);
}

void FriendsTabListFriends::OnUpdate() {
  if (!currentTimeWaitToUpdateAfterEdit) return;
  *currentTimeWaitToUpdateAfterEdit -= Time::Delta();
  if (*currentTimeWaitToUpdateAfterEdit > 0) return;
  // Reset before the search, so that one countdown starts one search and not one per frame.
  currentTimeWaitToUpdateAfterEdit.reset();
  FindUsers();
}

void FriendsTabListFriends::FindUsers() {
  // Two letters bring back the friends, three start a search. The length is in UTF-16 units, so a
  // character that takes a surrogate pair, such as an emoji, counts as two.
  Utf16Length(inputFindUsers->GetText()) < kShortestSearch ? MakeItems() : OnFindUsers();
}

void FriendsTabListFriends::OnFindUsers() {
  const String query = inputFindUsers->GetText();
  // InitFromMain and OnUpdateFriendsList come here without the length check in FindUsers, so an
  // emptied field has to be caught here.
  if (query.empty()) return;
  isFindUsers = true;
  // The query is captured by value because the field may hold other text by the time the reply
  // arrives.
  const auto onReply = [this, query](const NetworkReply<FriendsSearchReply>& reply) { ShowFindUsers(reply, query); };
  newtork->Network->GetFriendsSearch({.value = query}, {this, onReply});
}

void FriendsTabListFriends::ShowFindUsers(const NetworkReply<FriendsSearchReply>& reply, const String& query) {
  // After an error the old rows stay, and shownQuery with them, so the two still match.
  if (reply.HasError() || !isFindUsers) return;
  shownQuery = query;
  ShowUsers(reply.data ? reply.data->data : nullptr);
}

void FriendsTabListFriends::OnSendAllGifts() {
  // UpdateItems is virtual, so the friends tab's own version runs. It follows MarkGiftsSent, which
  // lets the button go off when no friend is left without a gift.
  FriendWindowAction->SendGifts(Cards(Friends().FriendsList.Where(AwaitsGift)), {this, &FriendsTabBase::UpdateItems});
}

void FriendsTabListFriends::OnGetAllGifts() {
  FriendWindowAction->TakeGifts(Cards(Friends().FriendsList.Where(HasGiftWaiting)),
                                {this, &FriendsTabBase::UpdateItems});
}

void FriendsTabListFriends::OnDisable() {
  FriendsTabBase::OnDisable();
  inputFindUsers->Clear();
  // Comes after Clear, so that a countdown does not outlive the tab even if clearing the field
  // counts as a change of its text.
  currentTimeWaitToUpdateAfterEdit.reset();
  isFindUsers = false;
  shownQuery = {};
}

void FriendsTabRequestList::OnEnable() {
  // Draws the known requests at once, as the base class draws only after InitFromMain and
  // UpdateItems only with a lobby.
  ShowUsers(Users());
  FriendsTabBase::OnEnable();
}

void FriendsTabRequestList::UpdateItems() {
  if (newtork->Network->InConnectToLobbyServer()) ShowUsers(Users());
}

List<Ref<ShortUserInfo>> FriendsTabIncomingRequestList::Users() const {
  // The other side of an incoming request is its author; for an outgoing one it is the target.
  return Friends().IncomingRequestDatas.Select([](const auto& request) { return request->author; });
}

List<Ref<ShortUserInfo>> FriendsTabOutgoingRequestList::Users() const {
  return Friends().OutcomingRequestData.Select([](const auto& request) { return request->target; });
}

void FriendsTabOutgoingRequestList::OnUpdateFriendsList() {
  Log::Info("OnUpdateFriendsList");
  FriendsTabRequestList::OnUpdateFriendsList();
}

void FriendsMain::OnEnterPreloadScene() {
  waitIndicator->Show(kSpinnerDelay, kNoTimeLimit, true);
  // Must come before InitFromMain, which draws the active tab; in the other order its new rows
  // would be wiped.
  RemoveOldItems();
  for (const auto& tab : tabs) tab->InitFromMain();
  waitIndicator->Hide();
}

void FriendsMain::RemoveOldItems() {
  for (const auto& tab : tabs) tab->RemoveOldItems();
}

}  // namespace tarvil::social
