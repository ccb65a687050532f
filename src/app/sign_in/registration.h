#pragma once

#include "app/sign_in/authorization_server_re_connector.h"
#include "app/sign_in/identity.h"
#include "network/commands/command_api.h"
#include "network/commands/network_reply.h"
#include "ui/windows/modal_question_window.h"

namespace tarvil::app {

struct LoginReplyAsSent;

/// Signs in: it proves to the authorization server who the player is, and connects to the lobby that the answer names.
class Registration : public Component {
 public:
  /// Chooses the way by the platform.
  void StartAuthReg();
  void AuthUuid();
  void AuthMobile();
  void AuthGPG();
  void AuthGC();
  void AuthCustomUuid(const String& id);

  void AuthOnServerWithUuid(const String& uuid, const String& osName);
  void AuthOnServerWithGPG(const String& authCode);
  void AuthOnServerWithGC(const GameCenterParams& identity);

  /// For a device that could not say who the player is. Closing the window signs in by the device's id.
  void ShowModalError(const String& text);
  /// For a sign-in whose player record the lobby's own account contradicts. Closing the window signs in again.
  void RefuseUnreadableSignIn();

  // These show the developer's window in place of signing in.
  bool useTestWindowAuthOnPC = false;
  bool useTestWindowAuthOnMobile = false;
  Handle<ui::ModalQuestionWindow> modalWindow;
  Handle<LoginGPG> loginGPG;
  Handle<LoginUUID> loginUUID;
  Handle<AuthorizationServerReConnector> authorizationServerReConnector;
  Callback<> showTestAuthWindow;
  /// Absent before sign-in, and for a player whom the server does not know yet.
  Ref<UserInfo> userInfo;

 private:
  struct Method;

  void AuthOnServer(const Method& method, const Ref<CommandApi>& login);
  void OnLoginReply(const Method& method, const NetworkReply<LoginReplyAsSent>& reply);
  void OnRefused(const Method& method, const ErrorData& error);
  void OnSuccessRegAuth(const AuthLogReply& reply);
  void OnFailureRegAuth(const String& text, Callback<> onClose);
};

/// Where a reply sends the player. Empty, with an error logged, when it names no lobby or no WebSocket address.
String LobbyAddressOf(const Ref<AuthLogReply>& reply);

}  // namespace tarvil::app
