/*
 * Turns the state of the tournament service and the account's rank into events and button
 * visibility for the scene. OnEnable ties the sources to their handlers, and several of these end
 * in UpdateButtons, which works the mode out afresh from the service, so it does not matter which
 * piece of data came last. Values such as the prize, the price or the winner's name are raised
 * only when there is one to show.
 */
#include "metagame/tournaments/solo/tournament_solo_mode.h"

#include "core/services/services.h"
#include "metagame/tournaments/solo/solo_tournament_main.h"

namespace tarvil::metagame {

TARVIL_REFLECT(TournamentSoloMode, Component) {
  TARVIL_FIELDS(tournamentExists, tournamentNotExists, prizePoolValueChange, nextTournamentExists,
                nextTournamentNotExists, nextTournamentStartViaChange);
  TARVIL_FIELDS(previousTournamentWinnerExists, previousTournamentWinnerNotExists, previousTournamentWinnerNameChanged,
                previousTournamentMePositionExists, previousTournamentMePositionNotExists,
                previousTournamentMePositionChanged);
  TARVIL_FIELDS(buyButton, enterActiveButton, enterInactiveButton, rankRequiredButton, freeButton, buyPriceChanged,
                rankRequiredChanged, freeTicketsChanged, onEnterClick);
  TARVIL_METHODS(OnRegistrationButtonClick, OnEnterButtonClick);
}

namespace {

// Raises both events with opposite values, so the scene can bind one object to each state without
// negating anything.
void RaisePresence(bool isPresent, const ui::UniEventBool& exists, const ui::UniEventBool& notExists) {
  exists.Invoke(isPresent);
  notExists.Invoke(!isPresent);
}

}  // namespace

void TournamentSoloMode::OnEnable() {
  using Self = TournamentSoloMode;
  tournamentSoloService = Services::Get<TournamentSoloService>();
  accountService = Services::Get<AccountService>();
  TournamentSoloService& service = *tournamentSoloService;
  subscriptions += service.actualTournamentIdProp.Subscribe(this, &Self::OnActualTournamentChanged);
  subscriptions += service.SoloTournamentTable().OnCreate().Subscribe(this, &Self::OnTournamentCreated);
  subscriptions += service.SoloTournamentTourTable().OnCreate().Subscribe(this, &Self::UpdateButtons);
  subscriptions += service.SoloTournamentTable().OnMerge().Subscribe(this, &Self::OnTournamentUpdated);
  subscriptions += service.soloTournamentPreviousResult.Subscribe(this, &Self::OnPreviousResultChanged);
  subscriptions += service.soloTournamentInfo.Subscribe(this, &Self::UpdateButtons);
  subscriptions += service.SoloTournamentParticipantTable().OnCreate().Subscribe(this, &Self::UpdateButtons);
  subscriptions += accountService->rankProp.Subscribe(this, &Self::UpdateButtons);
  // Counts the tournaments that are already in the table; later ones come through
  // OnTournamentCreated.
  UpdateNextTournamentDate();
}

void TournamentSoloMode::OnEnterButtonClick() {
  // Set before the signal, because a listener that opens the tournament screen needs the id to be
  // there already.
  SoloTournamentMain::paramSelectedTournamentId = tournamentSoloService->actualTournamentIdProp.Get();
  onEnterClick.Invoke();
}

void TournamentSoloMode::OnActualTournamentChanged(std::optional<int32_t> id) {
  const auto tournament = tournamentSoloService->GetTournamentById(id);
  RaisePresence(tournament != nullptr, tournamentExists, tournamentNotExists);
  // Reads the tournament's fields, so it runs only when the id led to a row.
  if (tournament) UpdatePrizePool(tournament);
  UpdateButtons();
}

void TournamentSoloMode::OnTournamentCreated() {
  UpdateNextTournamentDate();
  UpdateButtons();
}

void TournamentSoloMode::OnTournamentUpdated(const CrudTableSoloTournament::RowMerge& merge) {
  const bool isActual = merge.entity == tournamentSoloService->GetActualTournament();
  // Merges arrive for other tournaments too, and their prizes must not replace the one on view.
  // The field is tested first, so a merge without a prize raises nothing.
  if (isActual && merge.update->prizePoolCrystals) UpdatePrizePool(merge.entity);
  if (merge.update->state) UpdateButtons();
}

void TournamentSoloMode::OnPreviousResultChanged(const Ref<SoloTournamentPreviousResultData>& result) {
  // A result may lack a winner, a place or both, so each is judged separately: a winner can be
  // shown to a player who has no place.
  const Ref<ShortUserInfo> winner = result ? result->winner : nullptr;
  RaisePresence(winner != nullptr, previousTournamentWinnerExists, previousTournamentWinnerNotExists);
  if (winner) previousTournamentWinnerNameChanged.Invoke(winner->nickname);

  const std::optional<int32_t> position = result ? result->position : std::nullopt;
  RaisePresence(position.has_value(), previousTournamentMePositionExists, previousTournamentMePositionNotExists);
  if (position) previousTournamentMePositionChanged.Invoke(*position);
}

void TournamentSoloMode::UpdatePrizePool(const Ref<SoloTournamentData>& tournament) {
  prizePoolValueChange.Invoke(tournament->prizePoolCrystals);
}

void TournamentSoloMode::UpdateNextTournamentDate() {
  Ref<TimeData> latest;
  for (const auto& tournament : tournamentSoloService->SoloTournamentTable().GetAll()) {
    const Ref<TimeData>& start = tournament->startDate;
    // Tournaments without a start date are skipped. Starts of 100, 300 and 200 leave 300 as the
    // latest, whatever the order of the rows.
    if (start && (!latest || start->epochSeconds > latest->epochSeconds)) latest = start;
  }
  // A latest start that has passed is that of a tournament under way or over, and the next one is not drawn yet:
  // counting to it would say "Next tournament in 00:00" until it is.
  const bool isAhead = latest && latest->GetActualVia() > 0;
  RaisePresence(isAhead, nextTournamentExists, nextTournamentNotExists);
  if (isAhead) nextTournamentStartViaChange.Invoke(latest->GetActualVia());
}

// The order of the checks decides. Being registered comes before rank, so a participant below
// minRank still gets an enter button rather than the rank notice.
TournamentSoloMode::ButtonMode TournamentSoloMode::GetActualButtonMode() const {
  const auto tournament = tournamentSoloService->GetActualTournament();
  if (!tournament) return ButtonMode::None;
  if (tournamentSoloService->SoloTournamentParticipantTable().HasTournamentId(tournament->id)) {
    return tournament->state == TournamentState::registration ? ButtonMode::EnterInactive : ButtonMode::EnterActive;
  }
  // An unknown rank counts as 0: with a minRank of 5 the player sees the rank requirement until
  // his rank is known.
  if (accountService->rankProp.Get().value_or(0) < tournament->minRank) return ButtonMode::RankRequired;
  const auto& info = tournamentSoloService->soloTournamentInfo.Get();
  // Without the info neither tickets nor price are known, so no button is offered yet.
  if (!info) return ButtonMode::None;
  return info->freeTicketsCount > 0 ? ButtonMode::FreeTickets : ButtonMode::Buy;
}

void TournamentSoloMode::UpdateButtons() {
  // One mode drives all five buttons, so at most one is active, and None hides them all.
  const ButtonMode mode = GetActualButtonMode();
  buyButton->SetActive(mode == ButtonMode::Buy);
  enterActiveButton->SetActive(mode == ButtonMode::EnterActive);
  enterInactiveButton->SetActive(mode == ButtonMode::EnterInactive);
  rankRequiredButton->SetActive(mode == ButtonMode::RankRequired);
  freeButton->SetActive(mode == ButtonMode::FreeTickets);

  const auto& info = tournamentSoloService->soloTournamentInfo.Get();
  // No null check is needed here or for the price: GetActualButtonMode returns FreeTickets or Buy
  // only after it has found the info, and RankRequired only with an actual tournament.
  if (mode == ButtonMode::FreeTickets) freeTicketsChanged.Invoke(info->freeTicketsCount);
  if (mode == ButtonMode::Buy) buyPriceChanged.Invoke(info->crystalsCost);
  if (mode == ButtonMode::RankRequired)
    rankRequiredChanged.Invoke(tournamentSoloService->GetActualTournament()->minRank);
}

}  // namespace tarvil::metagame
