#pragma once

#include "engine/ui/controls/input_field.h"
#include "network/commands/network_reply.h"
#include "network/connection/abstract_connection.h"
#include "network/records/player/sign_in.h"
#include "ui/scenes/scene_buttons.h"
#include "ui/windows/modal_question_window.h"

namespace tarvil::app {

/// Signs a test scene in, by a typed device id or token, and sets the account's money.
class AutoAuthorization : public Component {
 public:
  void OnAuthorizeCustom();
  void StartAuthorization(const String& id);
  void StartAuthorizationByToken();

  // These throw `FormatError` for a text that is no number.
  void SetCristals(const String& count);
  void SetGold(const String& count);
  void AddExp(const String& count);

  Handle<InputField> authorizationCustom;
  Handle<InputField> authorizationCustomToken;

 private:
  void OnCreate() override;
  void OnConnectToServer(const ConnectingInfo& info);
  void OnLoginReply(const NetworkReply<AuthLogReply>& reply);

  String idAutorization;
  Subscriptions connects;
};

/// Creates a player from a nickname alone, for a test scene.
class CreateUserStartScene : public Component {
 public:
  void CreateUser();

  Handle<InputField> inputCreateUser;
  Handle<ui::SelectSceneLoader> sceneLoader;
  Handle<ui::ModalQuestionWindow> modalWindow;

 private:
  void OnUserCreated(const NetworkReply<UserCreateReply>& reply);
};

}  // namespace tarvil::app
