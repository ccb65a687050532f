/*
 * Exposes the message's texts, its dialog and Show to the reflection system.
 */
#include "ui/windows/show_modal_window.h"

namespace tarvil::ui {

TARVIL_REFLECT(ShowModalWindow, Component) {
  TARVIL_FIELDS(textHeaderWindow, textModalWindow, modalQuestion);
  TARVIL_METHODS(Show);
}

}  // namespace tarvil::ui
