#pragma once

#include "core/localization/localization.h"
#include "ui/windows/modal_question_window.h"

namespace tarvil::ui {

/// Shows a fixed message, such as the help behind a question mark.
class ShowModalWindow : public Component {
 public:
  void Show() { modalQuestion->Show(textModalWindow, textHeaderWindow, WindowButton::Ok); }

  LString textHeaderWindow;
  LString textModalWindow;
  Handle<ModalQuestionWindow> modalQuestion;
};

}  // namespace tarvil::ui
