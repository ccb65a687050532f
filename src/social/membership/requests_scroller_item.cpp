/*
 * Dresses a request row for its state: the derived row decides which answers are open and who
 * asked, and this code turns that into labelled buttons and a line of text.
 */
#include "social/membership/requests_scroller_item.h"

#include "engine/base/text/text.h"

namespace tarvil::social {

TARVIL_REFLECT(RequestRow, ui::TableItemUI) {
  TARVIL_FIELDS(shortUserInfo, buttonFirst, buttonSecond, onDirection);
  TARVIL_METHODS(OnPressButtonAcceptRequest, OnPressButtonDeclineRequest);
}

void RequestRow::ShowButtons(Answers answers) {
  // Both are hidden first because `ShowButton` picks by visibility, and a reused row may still
  // show its old ones.
  buttonFirst->sceneObject->Hide();
  buttonSecond->sceneObject->Hide();
  if (answers == Answers::AcceptOrDecline) {
    ShowButton("accept_label", {this, &RequestRow::OnAcceptRequest});
    ShowButton("decline_label", {this, &RequestRow::OnDeclineRequest});
  } else if (answers == Answers::Cancel) {
    ShowButton("cancel_label", {this, &RequestRow::OnCancelRequest});
  }
}

void RequestRow::ShowDirection(Direction direction) {
  switch (direction) {
    case Direction::AsksToJoin:
      return onDirection.Invoke(Localization::GetGroupClan("asks_to_join"));
    case Direction::Invited:
      return onDirection.Invoke(Localization::GetGroupClan("invited"));
    case Direction::Unknown:
      // The empty text overwrites the direction left by the row's previous record.
      return onDirection.Invoke("");
  }
}

void RequestRow::ShowButton(const String& term, Callback<> action) {
  // The first call takes `buttonFirst` and the second `buttonSecond`; a third would overwrite the
  // second.
  ui::LabelButton& button = buttonFirst->sceneObject->IsActiveSelf() ? *buttonSecond : *buttonFirst;
  button.sceneObject->Show();
  button.OnPressButton = std::move(action);
  button.SetTextButton(ToUpper(Localization::GetGroupClan(term)));
}

}  // namespace tarvil::social
