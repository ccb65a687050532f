/*
 * Hides the window on either answer before passing it on, so that a callback may show the window
 * again.
 */
#include "metagame/tournaments/widgets/are_you_ready_window.h"

#include "engine/reflect/reflect.h"

namespace tarvil::metagame {

TARVIL_REFLECT(AreYouReadyWindow, Component) {
  TARVIL_FIELDS(windowShowHideAnimation);
  TARVIL_METHODS(ShowWindow, HideWindow, OnPressButton);
}

void AreYouReadyWindow::OnPressButton(bool accepted) {
  HideWindow();
  OnWindowClose(accepted);
}

}  // namespace tarvil::metagame
