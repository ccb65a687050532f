#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "metagame/account/model/account_service.h"
#include "metagame/tournaments/model/tournament_solo_service.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::metagame {

/// The solo tournament in mode selection: its prize, the next start, the last result and the one button that applies.
/// What the lobby has not sent raises nothing, so the scene is stored looking like "no tournament".
class TournamentSoloMode : public Component {
 public:
  enum class ButtonMode { None, Buy, EnterActive, EnterInactive, RankRequired, FreeTickets };

  void OnRegistrationButtonClick() { tournamentSoloService->Register(); }
  void OnEnterButtonClick();

  ButtonMode GetActualButtonMode() const;
  void UpdateButtons();
  /// Counts down to the latest start that is known, not to the nearest; and to none once that has passed.
  void UpdateNextTournamentDate();
  void UpdatePrizePool(const Ref<SoloTournamentData>& tournament);

  ui::UniEventBool tournamentExists, tournamentNotExists;
  ui::UniEventInt prizePoolValueChange;
  ui::UniEventBool nextTournamentExists, nextTournamentNotExists;
  ui::UniEventInt nextTournamentStartViaChange;
  ui::UniEventBool previousTournamentWinnerExists, previousTournamentWinnerNotExists;
  ui::UniEventString previousTournamentWinnerNameChanged;
  ui::UniEventBool previousTournamentMePositionExists, previousTournamentMePositionNotExists;
  ui::UniEventInt previousTournamentMePositionChanged;

  Handle<SceneObject> buyButton, enterActiveButton, enterInactiveButton, rankRequiredButton, freeButton;
  ui::UniEventInt buyPriceChanged, rankRequiredChanged, freeTicketsChanged;
  Signal<> onEnterClick;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  void OnActualTournamentChanged(std::optional<int32_t> id);
  void OnTournamentCreated();
  void OnTournamentUpdated(const CrudTableSoloTournament::RowMerge& merge);
  void OnPreviousResultChanged(const Ref<SoloTournamentPreviousResultData>& result);

  Handle<TournamentSoloService> tournamentSoloService;
  Handle<AccountService> accountService;
  Subscriptions subscriptions;
};

}  // namespace tarvil::metagame
