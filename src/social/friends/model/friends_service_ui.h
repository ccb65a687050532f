#pragma once

#include "core/localization/localization.h"
#include "core/services/service.h"
#include "engine/async/task.h"
#include "ui/windows/modal_question_window.h"

namespace tarvil::social {

/// Puts the incoming friendship requests to the player, one at a time and never in a battle. Closing declines.
class FriendsServiceUi : public Component, public IService {
 public:
  static Handle<FriendsServiceUi> Create();

  // These do nothing for a request that has been withdrawn.
  void OnAcceptRequestToFriend(const String& authorUuid);
  void OnRequestDeclineToFriend(const String& authorUuid);

  /// The question, with {0} for the nickname.
  LString textLocalizedFriend;
  Handle<ui::ModalQuestionWindow> modalQuestionWindow;

 private:
  void OnStart() override;
  void Check();
  Task<> CheckAfterPause();
  void Ask(const String& authorUuid, const String& nickname);
  void Answer(auto command, const String& authorUuid, const char* analyticsEvent);
};

}  // namespace tarvil::social
