/*
 * Moves the rating screen between its pages, sends out search text and slides a highlight over the
 * selected item. Both the arrow buttons and `SwitchToTab` go through `SwitchFrameTo`, which keeps
 * the visible page, `focusFrame` and the button titles in step. The highlight remembers its
 * target, and each update takes it a step nearer.
 */
#include "metagame/rating/rating_pages.h"

#include <limits>

#include "core/common/extensions.h"
#include "engine/async/waits.h"

namespace tarvil::metagame {

TARVIL_REFLECT(FrameContent, Component) { TARVIL_FIELDS(nameFrame, OnSetName); }
TARVIL_REFLECT(FrameSwitcher, Component) { TARVIL_FIELDS(frames, focusFrame, leftButton, rightButton); }

TARVIL_REFLECT(ButtonSwitchFrame, Component) {
  TARVIL_FIELDS(label);
  TARVIL_METHODS(PressButton);
}

TARVIL_REFLECT(FrameEditTab, Component) {
  TARVIL_FIELDS(inputField, clearInputByEnable, OnUpdateText);
  TARVIL_METHODS(UpdateFriendList);
}

TARVIL_REFLECT(RatingModeSelectorUI, Component) {
  TARVIL_FIELDS(mode, onSelect);
  TARVIL_METHODS(Select);
}

TARVIL_REFLECT(SwitchToTab, Component) {
  TARVIL_FIELDS(frameSwitcher, tabGroup, tabGroupFocus, frameGroup, tabClan, tabClanFocus, frameClan);
}

TARVIL_REFLECT(SelectorUI, Component) {
  TARVIL_FIELDS(moveSpeed, sizeSpeed, onVisibleChange);
  TARVIL_METHODS(Select);
}

void FrameSwitcher::OnCreate() {
  leftButton->OnPressButton = {this, [this] { SwitchFrameTo(Previous()); }};
  rightButton->OnPressButton = {this, [this] { SwitchFrameTo(Next()); }};
}

void FrameSwitcher::SwitchFrameTo(Handle<FrameContent> frame) {
  // Every page is hidden first, the new one included, so it does not matter which was open before.
  for (const Handle<FrameContent>& other : frames) other->sceneObject->Hide();
  frame->sceneObject->Show();
  // The focus must move before the titles are read, since `Next` and `Previous` count from it.
  // With pages A, B, C and B in focus, the right button reads C and the left one A.
  focusFrame = std::move(frame);
  rightButton->SetText(Next()->GetNameFrame());
  leftButton->SetText(Previous()->GetNameFrame());
}

Handle<FrameContent> FrameSwitcher::Previous() const { return Extensions::GetPreviousElement(frames, focusFrame); }
Handle<FrameContent> FrameSwitcher::Next() const { return Extensions::GetNextElement(frames, focusFrame); }

void FrameEditTab::OnEnable() {
  if (!clearInputByEnable || !inputField) return;
  // The field is cleared silently, and the call below sends the empty text itself, so listeners
  // hear it even if the field was already empty.
  inputField->SetTextWithoutNotify("");
  UpdateFriendList();
}

void FrameEditTab::UpdateFriendList() {
  if (inputField) OnUpdateText.Invoke(inputField->GetText());
}

Task<> SwitchToTab::Focus(Handle<FrameContent> frame, Handle<ui::TabGroup> tabs, Handle<ui::TabGroupItem> tab) {
  frameSwitcher->SwitchFrameTo(frame);
  // The page's tabs first select their default.
  co_await NextFrame();
  tabs->SelectTab(tab);
}

void SelectorUI::Select(const Handle<RectTransform>& newTarget) {
  // A null selection hides the highlight but keeps the old target.
  if (newTarget) target = newTarget;
  SetVisible(static_cast<bool>(newTarget));
}

void SelectorUI::SetVisible(bool value) {
  // `visible` starts unset, so the first call counts as a change even when it hides. A new target
  // while already visible does not jump: the updates glide there.
  if (std::exchange(visible, value) == value) return;
  onVisibleChange.Invoke(value);
  if (value) Jump();
}

void SelectorUI::Jump() {
  constexpr float kAllTheWay = std::numeric_limits<float>::max();
  Approach(kAllTheWay, kAllTheWay);
}

void SelectorUI::OnUpdate() { Approach(moveSpeed * Time::Delta(), sizeSpeed * Time::Delta()); }

void SelectorUI::Approach(float distance, float growth) {
  if (!target) return;
  const auto rect = RectTransform::Of(sceneObject);
  // The target may have another parent, so its position is converted to the space that the local
  // position below is measured in.
  const Vector3 goal = sceneObject->GetParent()->InverseTransformPoint(target->sceneObject->GetPosition());
  rect->SetSize(MoveTowards(rect->GetSize(), target->GetSize(), growth));
  sceneObject->SetLocalPosition(MoveTowards(sceneObject->GetLocalPosition(), goal, distance));
}

}  // namespace tarvil::metagame
