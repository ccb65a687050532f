#pragma once

#include "engine/async/task.h"
#include "engine/scene/signal.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/text/text.h"

namespace tarvil::ui {

/// How a `ModalWindow` comes and goes. Each task ends with its animation.
class ModalWindowAnimation : public Component {
 public:
  virtual Task<> Show() = 0;
  virtual Task<> Hide() = 0;
};

/// A framed panel over a dimmed screen. A show asked for during a hide is dropped.
class ModalWindow : public Component {
 public:
  Handle<RectTransform> frameRoot;
  Handle<RectTransform> frameContentRoot;
  Handle<ModalWindowAnimation> modalWindowAnimation;
  /// The control that opened the window, for the frame to grow out of; may be unset.
  Handle<RectTransform> callerTransform;
  /// Raised as a hide begins, and then `onHide`.
  Signal<> onHideCustom;
  Handle<Text> captionText;
  Handle<SceneObject> caption;
  Handle<CanvasGroup> contentCanvasGroup;
  Handle<CanvasGroup> backgroundCanvasGroup;
  Callback<> onHide;

  Task<> ShowAsync();
  /// Begins on the next frame. All who ask meanwhile wait for the same hide.
  Task<> HideAsync();
  void Show() { ShowAsync(); }
  void Hide() { HideAsync(); }
  void SetShow(bool show) { show ? Show() : Hide(); }
  bool IsShow() const { return sceneObject->IsActiveSelf(); }
  /// No task while no hide runs.
  Task<> HideTask() const { return hideTask; }

  /// The window itself when it is in a scene; for a template, a hidden copy in the active scene.
  Handle<ModalWindow> NewOrThis();

  void SetCaptionText(String text) { captionText->SetText(std::move(text)); }
  bool IsShowCaption() const { return caption->IsActiveSelf(); }
  void SetShowCaption(bool show) { caption->SetActive(show); }
  float GetBackgroundColorAlpha() const { return backgroundCanvasGroup->GetAlpha(); }
  void SetBackgroundColorAlpha(float alpha) { backgroundCanvasGroup->SetAlpha(alpha); }
  float GetContentColorAlpha() const { return contentCanvasGroup->GetAlpha(); }
  void SetContentColorAlpha(float alpha) { contentCanvasGroup->SetAlpha(alpha); }
  Handle<RectTransform> GetRectTransform() const { return RectTransform::Of(sceneObject); }

 private:
  Task<> RunHide();

  Task<> hideTask;
};

}  // namespace tarvil::ui
