#pragma once

#include "core/localization/localization.h"
#include "engine/scene/signal.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/text/text.h"
#include "ui/scenes/preload_scene_base.h"

namespace tarvil::metagame {

/// One mode of the carousel. Out of focus it waits beside the screen, and only a label with its name reaches in.
class ModeSelectionScrollerFrame : public Component {
 public:
  using SignalScrollFrame = Signal<Handle<ModeSelectionScrollerFrame>>;

  virtual void OnPressThis() { OnPressFrame(this); }
  /// Once, when the player's account is known.
  virtual void InitFrame() { OnInitFrame.Invoke(this); }
  virtual void UnfocusFrame() { ShowContent(false); }
  virtual void FocusFrame() { ShowContent(true); }
  void StartAnimationFocusFrame();
  void StartAnimationUnfocusFrame() { OnStartAnimationUnfocusFrame.Invoke(this); }
  void SetScrollLabelText(const String& text);
  void SwitchLabels(bool isShown);

  LString frameName;
  /// Each is a child of the tab that is shown and hidden with it.
  Handle<Text> leftScrollLabel;
  Handle<Text> rightScrollLabel;
  Handle<SceneObject> contentRoot;
  SignalScrollFrame OnInitFrame;
  SignalScrollFrame OnStartAnimationFocusFrame;
  SignalScrollFrame OnStartAnimationUnfocusFrame;
  Callback<Handle<ModeSelectionScrollerFrame>> OnPressFrame;

 protected:
  void OnEnable() override { SetScrollLabelText(frameName); }

 private:
  void ShowContent(bool isShown);
};

/// The endless row of modes, of which one is on the screen. It needs at least four frames.
class ModeSelectionScroller : public Component {
 public:
  using Frame = Handle<ModeSelectionScrollerFrame>;

  /// Later calls do nothing.
  void InitSelector();
  // These are ignored during a slide.
  void OnFocusNextFrame() { OnPressRightFrame(Neighbour(1)); }
  void OnFocusPrevious() { OnPressLeftFrame(Neighbour(-1)); }
  void OnPressRightFrame(const Frame& frame) { StartScrollFrame(frame, -offsetBetweenFrames); }
  void OnPressLeftFrame(const Frame& frame) { StartScrollFrame(frame, offsetBetweenFrames); }

  /// Unless listed, the frames under `rootScroller`.
  List<Frame> modeSelectionScrollerFrames;
  /// The frame in focus.
  Frame startFocusModeSelectionScrollerFrame;
  Handle<SceneObject> rootScroller;
  Handle<RectTransform> canvasRectTransform;
  /// From the edge of the screen to a neighbour.
  float offsetToBorder = 100;
  float duration = 1;

 private:
  void OnUpdate() override;
  void InitFrames();
  void InitialScroller();
  void StartScrollFrame(const Frame& target, float shift);
  void FinishScroll(const Frame& target);
  Frame Neighbour(int steps) const;
  float FrameOffset() const;

  /// 0 until the frames have been laid out.
  float offsetBetweenFrames = 0;
  bool init = false;
  bool isAnimation = false;
};

class ModeSelectionMain : public ui::PreloadSceneBase {
 public:
  void OnEnterPreloadScene() override { modeSelectionScroller->InitSelector(); }

  Handle<ModeSelectionScroller> modeSelectionScroller;
};

}  // namespace tarvil::metagame
