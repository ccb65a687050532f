/*
 * Requests ratings, friends, clans, groups and players from the server and shows the replies as
 * table rows. The public methods choose a server method, its parameters and a row template, and
 * hand them to one request function that turns the reply into entries. The rows are then built
 * over several frames, so that a long list doesn't hold up the screen. One cancellation source
 * guards the table: a new fill, or a switch of rating, ends the fill that is still running.
 */
#include "metagame/rating/rating_main.h"

#include <chrono>

#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "metagame/rating/rating_pages.h"
#include "metagame/rating/rating_rows.h"
#include "network/client/network_controller.h"
#include "network/protocol/clan_api.h"
#include "network/protocol/rating_api.h"
#include "network/protocol/user_api.h"

namespace tarvil::metagame {
namespace {

namespace rating = ClientApi::rating;

constexpr int32_t kRows = 100;
constexpr int32_t kFoundPlayers = 30;
constexpr std::chrono::milliseconds kWorkPerFrame(9);
const RatingParams kDefaultParams{.withMe = true, .count = kRows};

// Serves replies whose entries carry their own positions; for UserListData the overload below
// wins, as a plain function is preferred to a template. Null entries are dropped here, so the row
// factory can dereference each one, and row indices count the entries that remain.
auto EntriesOf(const auto& reply) {
  return reply.list.Where([](const auto& entry) { return entry != nullptr; });
}

/// A search has no positions of its own.
List<Ref<ShortUserInfoByPos>> EntriesOf(const UserListData& reply) {
  List<Ref<ShortUserInfoByPos>> entries;
  // The count is read before the user is added, so the first one found gets position 1 and the
  // third gets 3.
  for (const auto& user : reply.list) entries.Add(ShortUserInfoByPos{.info = user, .position = entries.Count() + 1});
  return entries;
}

}  // namespace

TARVIL_ENUM(RatingMain::RatingMode, soloTotal, soloWeekPremium, soloWeekRecruit, soloWeekKills, soloTotalKills,
            clanWeek, soloTournament, groupTournament, groupWeek, groupTotal)

TARVIL_REFLECT(RatingMain, ui::PreloadSceneBase) {
  TARVIL_FIELDS(table, ownColors, otherColors, soloTemplate, soloKillsTemplate, searchTemplate, soloTournamentTemplate,
                clanWeekTemplate, clanTotalTemplate, groupWeekTemplate, groupTournamentTemplate, switchToTab);
  TARVIL_METHODS(ShowRating, UpdateFriendsList, UpdateClanList, UpdateGroupList, SearchUser);
}

// The reply handler is generic because the type of the reply depends on the method. The template
// is captured by value, as the answer arrives after this function has returned.
template <class Method, class Parameters, class Row>
void RatingMain::Request(Method method, const Parameters& parameters, const Handle<Row>& rowTemplate) {
  const auto onReply = [this, rowTemplate](const auto& reply) -> void {
    // An error leaves the table as it is: empty after ShowRating, which clears it first, but with
    // its former rows after a search.
    if (reply.HasError()) return Log::Error("bad response: {}", reply.error->details);
    const auto entries = reply.data ? EntriesOf(*reply.data) : nullptr;
    // Captures the entries by value, because the fill still calls this in later frames, when the
    // reply handler has long returned.
    const auto makeRow = [=, this](int32_t i) {
      return RatingUitls::CreateRow(*entries[i], rowTemplate, table->itemsRoot);
    };
    SetTableItems(entries.Count(), makeRow, FindMyIndex::GetMyIndex(entries));
  };
  Network().Send(method, parameters, {this, onReply});
}

void RatingMain::OnEnterPreloadScene() {
  // Takes the requested page and empties it, so it applies to one entry only. With no request, or
  // another page, the current tab stays.
  const auto page = std::exchange(showStartRatingMode, std::nullopt);
  if (page == ShowRatingUi::ShowType::Clan) switchToTab->FocusToClan();
  if (page == ShowRatingUi::ShowType::Group) switchToTab->FocusToGroup();
}

void RatingMain::ShowRating(RatingMode mode) {
  // Ends the running fill before the table is cleared, or its remaining rows would land in the
  // empty table.
  latestFill.Restart();
  table->ClearTable();
  switch (mode) {
    case RatingMode::soloTotal:
      return Request(rating::soloTotal, kDefaultParams, soloTemplate);
    case RatingMode::soloWeekPremium:
      return Request(rating::soloExpertWeekCurrent, kDefaultParams, soloTemplate);
    case RatingMode::soloWeekRecruit:
      return Request(rating::soloBeginnerWeekCurrent, kDefaultParams, soloTemplate);
    case RatingMode::soloWeekKills:
      return Request(rating::soloKillsWeekCurrent, kDefaultParams, soloKillsTemplate);
    case RatingMode::soloTotalKills:
      return Request(rating::soloKillsTotal, kDefaultParams, soloKillsTemplate);
    case RatingMode::clanWeek:
      return Request(rating::clanWeekCurrent, kDefaultParams, clanWeekTemplate);
    case RatingMode::soloTournament:
      return Request(rating::soloTournamentWeekCurrent, kDefaultParams, soloTournamentTemplate);
    case RatingMode::groupTournament:
      return Request(rating::groupTournamentWeekCurrent, kDefaultParams, groupTournamentTemplate);
    case RatingMode::groupWeek:
      return Request(rating::groupWeekCurrent, kDefaultParams, groupWeekTemplate);
    // Only clears the table; the request for this rating is made by UpdateGroupList.
    case RatingMode::groupTotal:
      return;
  }
}

void RatingMain::UpdateFriendsList(const String& friendName) {
  Log::Info("{}", friendName);
  // A name searches among all users, with the search template; an empty one lists the friends'
  // rating instead.
  if (!friendName.empty()) return SearchUser(friendName);
  Request(rating::friendsTotal, RatingNamedParam{.withMe = true, .count = kRows}, soloTemplate);
}

void RatingMain::SearchUser(const String& userName) {
  const UserSearchData search{.name = userName, .page = PageRequest{.size = kFoundPlayers}};
  Request(ClientApi::user::user_search, search, searchTemplate);
}

void RatingMain::UpdateClanList(const String& clanName) {
  // The full rating and the search differ in their request but share a row template.
  if (clanName.empty()) return Request(rating::clanTotal, kDefaultParams, clanTotalTemplate);
  const ClanSearchRequest search{.name = clanName, .page = PageRequest{.size = kRows}};
  Request(ClientApi::clanApi::find, search, clanTotalTemplate);
}

void RatingMain::UpdateGroupList(const String& groupName) {
  RatingParams parameters = kDefaultParams;
  // Set on a copy, since the defaults are shared by the other requests. An empty name goes out as
  // it is, so one request serves both the full list and a search.
  parameters.name = groupName;
  Request(rating::groupTotal, parameters, groupWeekTemplate);
}

// Each wait ends the fill when a newer one has taken the table.
Task<> RatingMain::SetTableItems(int32_t count, RowFactory makeRow, int32_t myIndex) {
  using Clock = std::chrono::steady_clock;
  // Restarting ends an older fill at its next wait. If two replies come in the same frame, the
  // first stops at the wait below and never touches the table.
  const CancellationToken fill = latestFill.Restart();
  co_await NextFrame(fill);
  table->ClearTable();
  co_await NextFrame(fill);

  auto batchStart = Clock::now();
  for (int32_t i = 0; i < count; ++i) {
    const Handle<ui::TableItemUI> row = makeRow(i);
    // Own colours go to the row at myIndex, so that index must count the same filtered entries as
    // the loop.
    SetupColor(*row, i == myIndex);
    table->AddItem(row);
    // Checked after each row, so a frame can run past the limit by one row. If rows take 2 ms
    // each, the fifth brings the total to 10 ms and the fill waits. The clock restarts after the
    // wait, so the time between frames doesn't count as work.
    if (Clock::now() - batchStart >= kWorkPerFrame) {
      co_await NextFrame(fill);
      batchStart = Clock::now();
    }
    // Once the screen is hidden, the fill stops with the rows added so far and sets no fixed item.
    if (!sceneObject->IsActiveInHierarchy()) co_return;
  }
  co_await NextFrame(fill);
  // Comes last because the index refers to a row that must already be in the table.
  table->SetFixedItem(myIndex);
}

void RatingMain::SetupColor(ui::TableItemUI& row, bool isMine) const {
  const BackgroundForegroundColors& colors = isMine ? *ownColors : *otherColors;
  row.SetBackgroundColor(colors.background);
  row.SetForegroundColor(colors.foreground);
  // The two flags are opposites, so a row has exactly one of them on.
  row.SetOnSelect(isMine);
  row.SetOnInvenseSelect(!isMine);
}

}  // namespace tarvil::metagame
