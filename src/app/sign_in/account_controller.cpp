/*
 * Moves the player's account between the platform's games account and the device id. A bind runs
 * from a question window through the games login to a command for the server, while an unbind is
 * sent straight away. The replies to these commands meet in OnReply, which stores the new way to
 * sign in, refreshes the shared list of methods and redraws the two images from it.
 */
#include "app/sign_in/account_controller.h"

#include "core/localization/localization.h"
#include "engine/platform/device.h"
#include "network/client/network_controller.h"
#include "network/protocol/account_api.h"

namespace tarvil::app {

TARVIL_REFLECT(AccountController, Component) {
  TARVIL_FIELDS(modalWindow, loginGPG, activeImage, nonactiveImage, onGamesAccountOffered);
  TARVIL_METHODS(Bind, UnbindGPG, UnbindGC, SetActualState);
}

void AccountController::UpdateAccountList(const List<String>& methods) {
  if (methods.IsNull()) return;
  // The list is rebuilt, not merged, so a method that the server no longer names drops out.
  accounts = List<String>::Empty();
  for (const String& method : methods) {
    if (!accounts.Contains(method)) accounts.Add(method);
  }
}

void AccountController::OnCreate() {
  SetActualState();
  onGamesAccountOffered.Invoke(Device::Current().IsMobile());
}

void AccountController::Bind() {
  if (accounts.Contains(currentPlatformAuth)) return;
  const bool isGpg = currentPlatformAuth == AuthType::gpg;
  // The handler goes on before the dialog opens; the question and the login must name the same
  // platform.
  modalWindow->OnPressLeft = {this, isGpg ? &AccountController::BindGPG : &AccountController::BindGC};
  ShowDialogWindow(Localization::GetCommon(isGpg ? "bind_gpg" : "bind_gc"));
}

void AccountController::BindGPG() {
  loginGPG->AuthLogin({this, &AccountController::BindOnServerGPG}, {this, &AccountController::ShowModalError});
}

void AccountController::BindOnServerGPG(const String& authCode) {
  Send(AuthBindGPG::Make({.authCode = authCode}), AuthType::gpg);
}

void AccountController::BindOnServerGC(const GameCenterParams& identity) {
  Send(AuthBindGameCenter::Make(identity), AuthType::gc);
}

void AccountController::UnbindGPG() { Send(AuthUnbindGPG::Make(), AuthType::uuid); }

void AccountController::UnbindGC() { Send(AuthUnbindGameCenter::Make(), AuthType::uuid); }

void AccountController::SwitchActive(bool isBound) {
  activeImage->SetActive(isBound);
  nonactiveImage->SetActive(!isBound);
}

void AccountController::ShowDialogWindow(const String& text) {
  // Handlers left from an earlier use of this window must not run when the player declines.
  modalWindow->OnPressRight = modalWindow->OnPressClose = nullptr;
  modalWindow->ShowDialog(text, ui::WindowButton::Yes, ui::WindowButton::No);
}

// The reply handler keeps this bare pointer until the answer comes, so pass only strings that live
// that long, such as the AuthType constants.
void AccountController::Send(const Ref<CommandApi>& command, const char* authTypeAfterwards) {
  Network().SendBackToReply<AuthLogReply>(
      command, {this, [=, this](const NetworkReply<AuthLogReply>& reply) { OnReply(reply, authTypeAfterwards); }});
}

void AccountController::OnReply(const NetworkReply<AuthLogReply>& reply, const char* authType) {
  // A refusal leaves the stored way, the list and the images as they were.
  if (reply.HasError()) return ShowModalError(reply.error->message);
  CurrentAuth::SetValue(authType);
  if (reply.data && reply.data->authInfo) UpdateAccountList(reply.data->authInfo->registeredAuthMethods);
  SetActualState();
}

}  // namespace tarvil::app
