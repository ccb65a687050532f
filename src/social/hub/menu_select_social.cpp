/*
 * Shows the menu before its opening motion and hides it after its closing one, keeping a single
 * routine at a time.
 */
#include "social/hub/menu_select_social.h"

#include "engine/reflect/reflect.h"

namespace tarvil::social {

TARVIL_REFLECT(MenuSelectSocial, Component) {
  TARVIL_FIELDS(duration, showHideButtons, screenTrigerCloseButtons);
  TARVIL_METHODS(ShowButtonsAnimated, HideButtonsAnimated, HideButtons);
}

void MenuSelectSocial::ShowButtonsAnimated() {
  SetShown(true);
  animation.Stop();
  animation = StartRoutine(Play(false));
}

void MenuSelectSocial::HideButtonsAnimated() {
  if (!IsActiveAndEnabled()) return HideButtons();
  // Otherwise an opening routine would go on playing against this one.
  animation.Stop();
  animation = StartRoutine(Play(true));
}

Routine MenuSelectSocial::Play(bool isClosing) {
  co_await showHideButtons->PlayToTime(duration, nullptr, isClosing);
  // Stopping this routine on reopening keeps it from hiding the menu.
  if (isClosing) HideButtons();
}

void MenuSelectSocial::SetShown(bool isShown) {
  screenTrigerCloseButtons->SetActive(isShown);
  sceneObject->SetActive(isShown);
}

}  // namespace tarvil::social
