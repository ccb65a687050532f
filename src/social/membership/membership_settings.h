#pragma once

#include "engine/ui/controls/input_field.h"
#include "network/commands/network_reply.h"
#include "social/selection/group_button_select_rank.h"
#include "ui/formatters/text_processors.h"
#include "ui/windows/modal_question_window.h"

namespace tarvil::social {

/// What the settings of a clan and of a group have in common.
class MembershipSettings : public Component {
 public:
  Handle<InputField> helloText;
  Handle<GroupButtonSelectRank> groupButtonSelectRank;
  Handle<Button> buttonSave;
  Handle<ui::ModalQuestionWindow> modalQuestionWindow;
  Ref<ui::TextProcessorLocalize> localize;
  Signal<> OnAfterSaveEvent;

 protected:
  /// Takes the server's answer to a save. After a refusal the fields keep what the player has put in.
  void FinishSave(const Ref<ErrorData>& error, const String& analyticsEvent);
};

}  // namespace tarvil::social
