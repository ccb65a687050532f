/*
 * Joins the network and the core services to the windows that screens share. Creation initialises
 * the services, then installs this object as the network's listener and as the handler of modal
 * messages. IsEnableUi gates the spinner and the errors of commands, while direct messages pass
 * regardless.
 */
#include "ui/service/ui_service.h"

#include "core/services/services.h"

namespace tarvil::ui {

namespace {

/// Most replies come sooner, and then no spinner flashes.
constexpr float kSpinnerDelay = 1;
constexpr float kNoTimeLimit = 0;

}  // namespace

TARVIL_REFLECT(IWindowFindUsers) {}

TARVIL_REFLECT(UiService, Component) { TARVIL_FIELDS(waitIndicator, windowFindUsers, modalQuestionWindow); }

TARVIL_REFLECT(TestInverseUiServiceIsShowUi, Component) {}

UiService& Ui() { return *Services::Get<UiService>(); }

void UiService::StartBlocking() {
  if (IsEnableUi.Get()) waitIndicator->Show(kSpinnerDelay, kNoTimeLimit, true);
}

void UiService::ShowWindowError(const Ref<CommandApiImpl>& commandApi, const Ref<ErrorData>& reply) {
  // An error that comes without a command is shown even while the interface is off.
  const bool isFromWrapSend = !commandApi;
  if (IsEnableUi.Get() || isFromWrapSend) ShowWindowError(reply);
}

void UiService::ShowWindowError(const String& message, bool isModal) {
  if (!isModal) return;
  // The window is shared, so handlers left by an earlier question would otherwise answer this
  // message's button.
  modalQuestionWindow->OnPressCenter = modalQuestionWindow->OnPressClose = nullptr;
  modalQuestionWindow->Show(message, WindowButton::Ok);
}

void UiService::ShowWindowFindUser(UsersCallback onChosen, Handle<IWindowFindRequests> requests,
                                   List<String> excludedUuids, bool multiSelect) {
  windowFindUsers->ShowWindow(std::move(requests), std::move(onChosen), std::move(excludedUuids), multiSelect);
}

void UiService::OnCreate() {
  Services::InitServices();
  Network().uiListener = this;
  Services::showModalMessage = {this, [this](const String& message) { ShowWindowError(message, true); }};
}

void UiService::OnStart() {
  IsEnableUi.Subscribe(this, [this](bool isEnabled) {
    // A spinner already showing must go too, as StartBlocking checks the switch only when it
    // begins.
    if (!isEnabled) StopBlocking();
  });
}

}  // namespace tarvil::ui
