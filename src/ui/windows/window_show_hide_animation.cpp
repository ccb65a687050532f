/*
 * Plays one animation both to show and to hide an object, and blocks input from the start of a
 * hide until it ends or the object is disabled.
 */
#include "ui/windows/window_show_hide_animation.h"

#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(WindowShowHideAnimation, Component) {
  TARVIL_FIELDS(speedShowHide, animationShow);
  TARVIL_METHODS(ShowWindow, HideWindow, SaveAndHide, TestShowWindow);
}

void WindowShowHideAnimation::ShowWindow() {
  sceneObject->Show();
  StartRoutine(animationShow->PlayToTime(speedShowHide, nullptr, false));
}

void WindowShowHideAnimation::HideWindow() {
  if (!sceneObject->IsActiveInHierarchy()) return;
  inputBlock = InputSystem::Get().Block();
  StopAllRoutines();
  PlayHide();
}

Routine WindowShowHideAnimation::PlayHide() {
  if (animationShow) co_await StartRoutine(animationShow->PlayToTime(speedShowHide, nullptr, true));
  FinishHide();
}

void WindowShowHideAnimation::FinishHide() {
  // Hiding the object can lead back here through OnDisable; the block is released first, so that
  // second call does nothing.
  if (!inputBlock) return;
  inputBlock.Release();
  sceneObject->Hide();
}

}  // namespace tarvil::ui
