#pragma once

#include "ui/windows/modal_window.h"

namespace tarvil::app {

/// Asks for the terms of use to be accepted, at every start until they have been.
class WindowAcceptTermsOfUse : public Component {
 public:
  /// Once they are accepted, it goes straight on to `OnPressAccept`.
  void ShowWindowAccept();
  void PressAccept();

  Handle<ui::ModalWindow> modalWindow;
  Callback<> OnPressAccept;
};

}  // namespace tarvil::app
