/*
 * Runs the opening and closing of a window. A show activates the object before its animation
 * starts, while a hide is one shared task that lasts until the object is inactive, so repeated
 * requests join it.
 */
#include "ui/windows/modal_window.h"

#include "engine/async/waits.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(ModalWindowAnimation, Component) {}

TARVIL_REFLECT(ModalWindow, Component) {
  TARVIL_FIELDS(frameRoot, frameContentRoot, modalWindowAnimation, callerTransform, onHideCustom, captionText, caption,
                contentCanvasGroup, backgroundCanvasGroup);
  TARVIL_METHODS(Show, Hide, SetShow);
  TARVIL_PROPERTIES(CaptionText, ShowCaption, BackgroundColorAlpha, ContentColorAlpha);
}

Task<> ModalWindow::ShowAsync() {
  if (IsShow()) co_return;
  sceneObject->Show();
  co_await modalWindowAnimation->Show();
}

Task<> ModalWindow::HideAsync() {
  if (!IsShow()) co_return;
  if (!hideTask) hideTask = RunHide();
  co_await hideTask;
}

Task<> ModalWindow::RunHide() {
  // Whatever fails on the way, the window must not stay over the screen.
  const ScopeGuard close([this] {
    hideTask = {};
    if (!IsDestroyed()) sceneObject->Hide();
  });
  // The wait lets HideAsync store this task first. A hide that ended inside the call would clear
  // hideTask too early and leave a finished task there, and later hides would do nothing.
  co_await NextFrame();
  onHideCustom.Invoke();
  onHide();
  if (modalWindowAnimation) co_await modalWindowAnimation->Hide();
}

Handle<ModalWindow> ModalWindow::NewOrThis() {
  if (sceneObject->GetScene()) return this;
  const Handle<ModalWindow> copy = Instantiate(Handle(this));
  copy->sceneObject->Hide();
  return copy;
}

}  // namespace tarvil::ui
