#include "app/start/window_accept_terms_of_use.h"

#include "core/settings/saved_settings.h"

namespace tarvil::app {

TARVIL_REFLECT(WindowAcceptTermsOfUse, Component) {
  TARVIL_FIELDS(modalWindow);
  TARVIL_METHODS(PressAccept);
}

void WindowAcceptTermsOfUse::ShowWindowAccept() {
  SavedSettings::Instance()->isAcceptTermsOfUse ? OnPressAccept() : modalWindow->Show();
}

void WindowAcceptTermsOfUse::PressAccept() {
  // The button can be pressed again while the window closes.
  if (std::exchange(SavedSettings::Instance()->isAcceptTermsOfUse, true)) return;
  SavedSettings::Save();
  modalWindow->Hide();
  OnPressAccept();
}

}  // namespace tarvil::app
