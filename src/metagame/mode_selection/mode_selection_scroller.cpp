/*
 * Scrolls between full frames, one for each mode, arranged as a ring around the focused one.
 * `InitSelector` runs once and waits for the lobby's account before it sets up the frames and lays
 * them out. A scroll moves the shared root rather than the frames. When it ends, `FinishScroll`
 * changes the focus and `InitialScroller` lays the ring out again around the new frame. Until then
 * `isAnimation` keeps out other scrolls and layouts caused by a resize.
 */
#include "metagame/mode_selection/mode_selection_scroller.h"

#include "core/game_state/account_waiter.h"
#include "engine/async/tween.h"
#include "engine/reflect/reflect.h"

namespace tarvil::metagame {

TARVIL_REFLECT(ModeSelectionScrollerFrame, Component) {
  TARVIL_FIELDS(frameName, leftScrollLabel, rightScrollLabel, contentRoot, OnInitFrame, OnStartAnimationFocusFrame,
                OnStartAnimationUnfocusFrame);
  TARVIL_METHODS(OnPressThis);
}

TARVIL_REFLECT(ModeSelectionScroller, Component) {
  TARVIL_FIELDS(modeSelectionScrollerFrames, startFocusModeSelectionScrollerFrame, rootScroller, canvasRectTransform,
                offsetToBorder, duration);
  TARVIL_METHODS(OnFocusNextFrame, OnFocusPrevious);
}

TARVIL_REFLECT(ModeSelectionMain, ui::PreloadSceneBase) { TARVIL_FIELDS(modeSelectionScroller); }

void ModeSelectionScrollerFrame::StartAnimationFocusFrame() {
  SwitchLabels(false);
  OnStartAnimationFocusFrame.Invoke(this);
}

void ModeSelectionScrollerFrame::SetScrollLabelText(const String& text) {
  leftScrollLabel->SetText(text);
  rightScrollLabel->SetText(text);
}

void ModeSelectionScrollerFrame::SwitchLabels(bool isShown) {
  // The label's parent is switched, so whatever else sits under it appears and disappears with the
  // text.
  leftScrollLabel->sceneObject->GetParent()->SetActive(isShown);
  rightScrollLabel->sceneObject->GetParent()->SetActive(isShown);
}

// Content and labels exclude each other: a frame shows either its content or the labels that name
// it at the edge.
void ModeSelectionScrollerFrame::ShowContent(bool isShown) {
  SwitchLabels(!isShown);
  contentRoot->SetActive(isShown);
}

void ModeSelectionScroller::InitSelector() {
  if (std::exchange(init, true)) return;
  // Frames already listed are kept as they are. The search includes inactive ones, which would
  // otherwise be left out of the ring.
  if (modeSelectionScrollerFrames.empty()) {
    modeSelectionScrollerFrames =
        rootScroller->GetComponentsInChildren<ModeSelectionScrollerFrame>(Search::IncludeInactive);
  }
  AccountWaiter::AddWaiterOnce(ServerType::LobbyServer, {this, &ModeSelectionScroller::InitFrames});
}

void ModeSelectionScroller::InitFrames() {
  for (const Frame& frame : modeSelectionScrollerFrames) frame->InitFrame();
  startFocusModeSelectionScrollerFrame->sceneObject->SetLocalPosition({});
  InitialScroller();
}

void ModeSelectionScroller::OnUpdate() {
  // The offset is 0 until the first layout, so nothing happens before the frames are set up. Later
  // the same formula gives the same number until a width or `offsetToBorder` changes, so comparing
  // floats exactly works here.
  const bool isResized = offsetBetweenFrames > 0 && offsetBetweenFrames != FrameOffset();
  if (isResized && !isAnimation) InitialScroller();
}

// The distance between the centres of neighbouring frames. With a canvas 1920 wide, a frame 800
// wide and `offsetToBorder` 50 it is 50 + 2720 / 2 = 1410. The neighbour's near edge is then 1010
// from the middle, 50 beyond the canvas edge at 960.
float ModeSelectionScroller::FrameOffset() const {
  const float frameWidth = RectTransform::Of(startFocusModeSelectionScrollerFrame->sceneObject)->GetWidth();
  return offsetToBorder + (canvasRectTransform->GetWidth() + frameWidth) / 2;
}

void ModeSelectionScroller::InitialScroller() {
  const Frame focused = startFocusModeSelectionScrollerFrame;
  focused->FocusFrame();
  offsetBetweenFrames = FrameOffset();
  for (const Frame& frame : modeSelectionScrollerFrames) {
    if (frame != focused) frame->UnfocusFrame();
  }

  // Positions are relative to the focused frame, which keeps its place under the root. After a
  // scroll has moved the root by -1410, the new focus stays at local x 1410 and its right
  // neighbour goes to 2820.
  const float x = focused->sceneObject->GetLocalPosition().x;
  const auto place = [&](int steps) {
    Neighbour(steps)->sceneObject->SetLocalPosition({x + static_cast<float>(steps) * offsetBetweenFrames, 0, 0});
  };
  // Those beyond the nearest four would otherwise show their labels from wherever they stood last.
  for (int steps = 3; steps < modeSelectionScrollerFrames.Count() - 2; ++steps) place(steps);
  // The last placement wins where two steps reach the same frame. With four frames, -2 and 2 are
  // the same one, and it ends up on the right.
  for (const int steps : {-1, -2, 1, 2}) place(steps);
  Neighbour(-1)->OnPressFrame = {this, &ModeSelectionScroller::OnPressLeftFrame};
  Neighbour(1)->OnPressFrame = {this, &ModeSelectionScroller::OnPressRightFrame};
}

ModeSelectionScroller::Frame ModeSelectionScroller::Neighbour(int steps) const {
  const int count = modeSelectionScrollerFrames.Count();
  if (count == 0) return startFocusModeSelectionScrollerFrame;
  const int index = modeSelectionScrollerFrames.IndexOf(startFocusModeSelectionScrollerFrame) + steps;
  // The remainder of a negative number is negative in C++, hence the added `count`. With five
  // frames, one step left of index 0 gives (-1 + 5) % 5 = 4.
  return modeSelectionScrollerFrames[(index % count + count) % count];
}

void ModeSelectionScroller::StartScrollFrame(const Frame& target, float shift) {
  if (target == startFocusModeSelectionScrollerFrame || isAnimation) return;
  // Set before the tween starts and cleared in `FinishScroll`, so presses during the movement are
  // ignored rather than queued.
  isAnimation = true;
  startFocusModeSelectionScrollerFrame->StartAnimationUnfocusFrame();
  target->StartAnimationFocusFrame();
  Tween::LocalX(rootScroller, rootScroller->GetLocalPosition().x + shift, duration).OnComplete({this, [this, target] {
                                                                                                  FinishScroll(target);
                                                                                                }});
}

void ModeSelectionScroller::FinishScroll(const Frame& target) {
  isAnimation = false;
  // The focus changes only now, so during the tween `startFocusModeSelectionScrollerFrame` is
  // still the frame being left. `InitialScroller` must come after this, since it builds the ring
  // around the new focus.
  std::exchange(startFocusModeSelectionScrollerFrame, target)->UnfocusFrame();
  InitialScroller();
}

}  // namespace tarvil::metagame
