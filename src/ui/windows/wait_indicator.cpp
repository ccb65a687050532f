/*
 * Blocks the screen at once if asked, and brings up the spinner after a delay. Both timers count
 * from the call of Show, so a delay of 2 and a limit of 5 leave the spinner up for 3 seconds.
 */
#include "ui/windows/wait_indicator.h"

#include "engine/async/waits.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(WaitIndicator, Component) {
  TARVIL_FIELDS(fadeLayer, blockingLayer, rootsWaitAnimation);
  TARVIL_METHODS(Show, Hide);
  type.Defaults("Show", 0.0f, true);
}

TARVIL_REFLECT(WaitIndicatorDummy, WaitIndicator) {}

void WaitIndicator::Show(float delayBeforeShow, float maxTimeShowIfNoZero, bool blockScreen) {
  sceneObject->Show();
  if (fadeLayer) fadeLayer->Hide();
  blockingLayer->SetActive(blockScreen);
  rootsWaitAnimation->Hide();

  // Timers of an earlier Show would otherwise hide this one too soon.
  StopAllRoutines();
  if (maxTimeShowIfNoZero > 0) HideAfter(maxTimeShowIfNoZero);
  ShowSpinnerAfter(delayBeforeShow);
}

void WaitIndicator::Hide() {
  StopAllRoutines();
  sceneObject->Hide();
}

Routine WaitIndicator::ShowSpinnerAfter(float seconds) {
  co_await Delay(seconds);
  if (fadeLayer) fadeLayer->Hide();
  if (rootsWaitAnimation) rootsWaitAnimation->Show();
}

Routine WaitIndicator::HideAfter(float seconds) {
  co_await Delay(seconds);
  Hide();
}

}  // namespace tarvil::ui
