#pragma once

#include "engine/ui/text/text.h"
#include "metagame/tournaments/group/group_participants.h"
#include "ui/bindings/uni_event.h"
#include "ui/timers/revers_timer_ui.h"

namespace tarvil::metagame {

/// Says which tour it is: by its number, or as the semi-final or the final.
class CurrentTourLabel : public Component {
 public:
  void UpdateLabel(int32_t currentTour, int32_t tourCount);
  void ShowRegistration() { ShowOnly(registration); }

  Handle<Text> labelCurrentTour, labelCountTours;
  Handle<SceneObject> currentTourContent, halfFinalLabel, finalLabel, registration;

 private:
  void ShowOnly(const Handle<SceneObject>& shown);
};

/// The view of the group tournament's screen.
class GroupTournamentUi : public Component {
 public:
  void SetTour(int32_t currentTour, int32_t tourCount) { currentTourLabel->UpdateLabel(currentTour, tourCount); }
  void ShowRegistration() { currentTourLabel->ShowRegistration(); }
  /// Without a value the timer goes on as it was.
  void SetTimer(std::optional<int32_t> seconds);
  void SwitchButtonToBattle(bool isActive) { ShowButton(isActive ? buttonToBattleActive : buttonToBattleInactive); }
  void ShowButtonLeaveTournament() { ShowButton(buttonLeaveTournament); }
  /// Once the group is out, or the tournament has ended, the countdown gives way to a notice and to the group's place
  /// when it is known, among `groupCount` groups: there is no battle left to count down to.
  void ShowOver(bool isOver, std::optional<int32_t> place, int32_t groupCount);

  void UpdateTopItem(const MatchSide& mine, const MatchSide& enemy) { participantsItem->SetInfo({mine, enemy}); }
  /// Puts the own group's match on the top card, if it is among them.
  void UpdateTopItems(const GroupMatches& matches);
  void UpdateMatchesItems(const GroupMatches& matches) { participantsScroller->UpdateMatchesItems(matches); }
  void ResetItems() { participantsScroller->RemoveAllItems(); }

  /// The top card.
  Handle<GroupParticipantsItem> participantsItem;
  Handle<ui::ReversTimerUI> timer;
  Handle<SceneObject> buttonToBattleActive, buttonToBattleInactive, buttonLeaveTournament;
  Handle<CurrentTourLabel> currentTourLabel;
  Handle<GroupParticipantsScroller> participantsScroller;
  /// Shown in place of the wait once the tournament is over for the group.
  Handle<SceneObject> overNotice;
  /// Shown in place of the countdown once the group's final place is known; `placeChange` gets it, and
  /// `entrantCountChange` the number of groups whom it places the group among.
  Handle<SceneObject> placeView;
  ui::UniEventInt placeChange, entrantCountChange;

 private:
  void ShowButton(const Handle<SceneObject>& shown);
};

}  // namespace tarvil::metagame
