#pragma once

#include "app/sign_in/identity.h"
#include "engine/scene/signal.h"
#include "network/commands/command_api.h"
#include "network/commands/network_reply.h"
#include "ui/windows/modal_question_window.h"

namespace tarvil::app {

/// Binds the platform's games account to the player's account, or unbinds it, and shows which is so.
class AccountController : public Component {
 public:
  /// An absent list changes nothing.
  static void UpdateAccountList(const List<String>& methods);

  /// Asks first. Does nothing when it is bound already.
  void Bind();
  void BindGPG();
  /// No games account of an iPhone is provided; see `LoginGC`.
  void BindGC() {}
  void BindOnServerGC(const GameCenterParams& identity);
  void UnbindGPG();
  void UnbindGC();

  void SetActualState() { SwitchActive(accounts.Contains(currentPlatformAuth)); }
  void SwitchActive(bool isBound);
  void ShowDialogWindow(const String& text);
  void ShowModalError(const String& text) { modalWindow->ShowMessageWindow(text, ""); }

  /// The `AuthType`s by which the account can sign in.
  static inline List<String> accounts;

  Handle<ui::ModalQuestionWindow> modalWindow;
  Handle<LoginGPG> loginGPG;
  Handle<SceneObject> activeImage;
  Handle<SceneObject> nonactiveImage;
  /// Raised when made: whether this platform has a games account to bind at all. A desktop has none, so its settings
  /// offer no link that could only fail.
  SignalBool onGamesAccountOffered;

 private:
  void OnCreate() override;
  void BindOnServerGPG(const String& authCode);
  void Send(const Ref<CommandApi>& command, const char* authTypeAfterwards);
  void OnReply(const NetworkReply<AuthLogReply>& reply, const char* authType);

  String currentPlatformAuth = AuthType::gpg;
};

}  // namespace tarvil::app
