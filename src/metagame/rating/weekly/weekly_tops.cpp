/*
 * Fills short tables of leaders from server replies. `MainMenuTopRating` gathers the tables below
 * it and asks each to update; a table names its API method and row type, `Request` sends the call,
 * and `SetNewItems` rebuilds the rows from the pool. Updates run on enable and again at each
 * account event.
 */
#include "metagame/rating/weekly/weekly_tops.h"

#include "engine/assets/asset.h"
#include "network/protocol/account_api.h"

namespace tarvil::metagame {

TARVIL_REFLECT(TopSoloWeekRatingDataUI, TopWeekDataUI<UserSoloRatingData>) {}
TARVIL_REFLECT(TopGroupTournamentWeekDataUI, TopWeekDataUI<GroupTournamentTopRatingData>) {}
TARVIL_REFLECT(TopClanWeekDataUI, TopWeekDataUI<ClanRatingData>) {}

TARVIL_REFLECT(AbstractTopRatingUI, Component) {
  TARVIL_FIELDS(titleKey, itemsRoot, firstItemTemplate, secondItemTemplate, clearOnEnable, onListEmpty);
  type.Mark("titleKey", IsTerm{});
}

TARVIL_REFLECT(TopSoloWeekRatingUi, AbstractTopRatingUI) {}
TARVIL_REFLECT(TopSoloMaxKillsWeekRatingUI, AbstractTopRatingUI) {}
TARVIL_REFLECT(TopGroupTournamentWeekUI, AbstractTopRatingUI) {}
TARVIL_REFLECT(TopClanWeekUI, AbstractTopRatingUI) {}

TARVIL_REFLECT(MainMenuTopRating, Component) {
  TARVIL_FIELDS(activateTopsOnEnable, onTitleKeyChanged);
  TARVIL_METHODS(UpdateAllRatings, SetActiveIndex, SetTitleKey);
}

template <class Row, class Reply>
void AbstractTopRatingUI::Request(ApiMethod<RatingParams, Reply> method) {
  constexpr int32_t kRows = 5;
  // Only the first request empties the table ahead of its reply. Later ones leave the old rows in
  // view until new ones arrive.
  if (std::exchange(firstUpdate, false)) ClearItems();

  const auto onReply = [this](const NetworkReply<Reply>& reply) {
    if (!reply.HasError()) SetNewItems<Row>(reply.data.OrDefault().list.Copy());
  };
  Network().Send(method, {.withMe = false, .count = kRows}, {this, onReply});
}

template <class Row, class Rows>
void AbstractTopRatingUI::SetNewItems(const Rows& rows) {
  // The rows must go before the loop, because the child count picks the template: for three
  // entries it is 0, 1, 2, giving the first template once and the second twice. `itemsRoot` should
  // hold nothing but rows.
  ClearItems();
  for (const auto& entry : rows) {
    const auto& original = itemsRoot->ChildCount() == 0 ? firstItemTemplate : secondItemTemplate;
    PoolSystem::Instantiate(original, itemsRoot)->template GetComponent<Row>()->SetValue(entry);
  }
  onListEmpty.Invoke(itemsRoot->ChildCount() == 0);
}

void AbstractTopRatingUI::OnEnable() {
  if (clearOnEnable) ClearItems();
}

void TopSoloWeekRatingUi::UpdateRating() { Request<TopSoloWeekRatingDataUI>(ClientApi::rating::soloWeekPrev); }

// Shares its row type with the weekly solo table, as both show `UserSoloRatingData`; only the API
// method differs.
void TopSoloMaxKillsWeekRatingUI::UpdateRating() {
  Request<TopSoloWeekRatingDataUI>(ClientApi::rating::soloKillsWeekPrev);
}

void TopGroupTournamentWeekUI::UpdateRating() {
  Request<TopGroupTournamentWeekDataUI>(ClientApi::rating::groupTournamentWeekPrev);
}

void TopClanWeekUI::UpdateRating() { Request<TopClanWeekDataUI>(ClientApi::rating::clanWeekPrev); }

void MainMenuTopRating::OnEnable() {
  // Inactive tables are included, or the loop below could not find the hidden ones to show.
  tops = sceneObject->GetComponentsInChildren<AbstractTopRatingUI>(Search::IncludeInactive);
  // With the flag off the loop has nothing to go through: hidden tables stay hidden, but are still
  // updated.
  for (const auto& top : activateTopsOnEnable ? tops : nullptr) top->sceneObject->Show();
  UpdateAllRatings();
  subscriptions += Network().AddEventListener(ClientEvents::account::account_info,
                                              Handler<&MainMenuTopRating::UpdateAllRatings>(this));
}

void MainMenuTopRating::UpdateAllRatings() {
  for (const auto& top : tops) top->UpdateRating();
}

// Changes only the title, without showing or hiding a table. An index outside the list leaves the
// title as it was.
void MainMenuTopRating::SetActiveIndex(int32_t index) {
  if (tops.HasIndex(index)) SetTitleKey(tops[index]->titleKey);
}

}  // namespace tarvil::metagame
