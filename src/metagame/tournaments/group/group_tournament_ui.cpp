/*
 * Puts tournament data into the screen's widgets: the tour label, the timer, the top item and the
 * buttons. `GroupTournamentMain` decides what is shown and calls in with it. The tour labels and
 * the buttons are two exclusive sets: turning one member on turns the others of its set off.
 */
#include "metagame/tournaments/group/group_tournament_ui.h"

namespace tarvil::metagame {

TARVIL_REFLECT(CurrentTourLabel, Component) {
  TARVIL_FIELDS(labelCurrentTour, labelCountTours, currentTourContent, halfFinalLabel, finalLabel, registration);
  TARVIL_METHODS(UpdateLabel, ShowRegistration);
}

TARVIL_REFLECT(GroupTournamentUi, Component) {
  TARVIL_FIELDS(participantsItem, timer, buttonToBattleActive, buttonToBattleInactive, buttonLeaveTournament,
                currentTourLabel, participantsScroller, overNotice, placeView, placeChange, entrantCountChange);
  TARVIL_METHODS(ShowRegistration);
}

void CurrentTourLabel::UpdateLabel(int32_t currentTour, int32_t tourCount) {
  labelCurrentTour->SetText(fmt::to_string(currentTour));
  labelCountTours->SetText(fmt::to_string(tourCount));
  // Of 4 tours, 4 is the final, 3 the half-final and 2 an ordinary tour. A count of 0 also shows
  // the final label.
  if (currentTour == tourCount || tourCount == 0) return ShowOnly(finalLabel);
  ShowOnly(tourCount - 1 == currentTour ? halfFinalLabel : currentTourContent);
}

void CurrentTourLabel::ShowOnly(const Handle<SceneObject>& shown) {
  for (const auto& label : {currentTourContent, halfFinalLabel, finalLabel, registration}) {
    label->SetActive(label == shown);
  }
}

void GroupTournamentUi::SetTimer(std::optional<int32_t> seconds) {
  // Without a value the timer is left as it was, which lets callers pass on an unknown time.
  if (seconds) timer->SetTimerAndStart(*seconds);
}

void GroupTournamentUi::ShowOver(bool isOver, std::optional<int32_t> place, int32_t groupCount) {
  overNotice->SetActive(isOver);
  timer->sceneObject->SetActive(!isOver);
  // A place of 0 or less counts as unknown, and the place view is hidden.
  const bool isPlaceKnown = isOver && place && *place > 0;
  placeView->SetActive(isPlaceKnown);
  if (isPlaceKnown) {
    placeChange.Invoke(*place);
    entrantCountChange.Invoke(groupCount);
  }
}

void GroupTournamentUi::UpdateTopItems(const GroupMatches& matches) {
  // With no own match in the list, the top item keeps what it showed.
  if (const auto own = OwnMatch::Among(matches)) UpdateTopItem(own->mine, own->enemy);
}

void GroupTournamentUi::ShowButton(const Handle<SceneObject>& shown) {
  for (const auto& button : {buttonToBattleActive, buttonToBattleInactive, buttonLeaveTournament}) {
    button->SetActive(button == shown);
  }
}

}  // namespace tarvil::metagame
