#pragma once

#include "core/services/service.h"
#include "engine/base/core/observable.h"
#include "network/commands/ui_listener.h"
#include "network/records/player/cards.h"
#include "ui/windows/modal_question_window.h"
#include "ui/windows/wait_indicator.h"

namespace tarvil::ui {

using UsersCallback = Callback<List<Ref<ShortUserInfo>>>;

/// Where the find-users window searches. A `Tracked` class implements it.
class IWindowFindRequests {
 public:
  virtual ~IWindowFindRequests() = default;
  virtual void OnFindUserInFriends(const String& nameOrId, UsersCallback onFound) = 0;
  virtual void OnFindUserInClan(const String& nameOrId, UsersCallback onFound) = 0;
};

/// The window in which the player picks other players. A component implements it.
class IWindowFindUsers {
 public:
  virtual ~IWindowFindUsers() = default;
  virtual void ShowWindow(Handle<IWindowFindRequests> requests, UsersCallback onChosen, List<String> excludedUuids,
                          bool multiSelect) = 0;
  virtual void HideWindow() = 0;
};

/// The windows that all screens share, and the network's way to block the screen and to show errors.
///
///     Network().Send(ClientApi::clanApi::get_info, params, Ui().WrapSend<ClanData>({this, &ClanTab::Fill}));
class UiService : public Component, public IService, public IUiListener {
 public:
  // Blocking is not counted: the first stop ends it.
  void StartBlocking() override;
  void StopBlocking() override { waitIndicator->Hide(); }

  void ShowWindowError(const Ref<CommandApiImpl>& commandApi, const Ref<ErrorData>& reply) override;
  /// Even while the interface is switched off.
  void ShowWindowError(const Ref<ErrorData>& reply) { modalQuestionWindow->ShowReplyErrorWindow(reply); }
  /// Only a modal message is shown.
  void ShowWindowError(const String& message, bool isModal);

  Handle<ModalQuestionWindow> GetModalQuestionWindow() const { return modalQuestionWindow; }

  void ShowWindowFindUser(UsersCallback onChosen, Handle<IWindowFindRequests> requests, List<String> excludedUuids,
                          bool multiSelect);
  void HideWindowFindUser() { windowFindUsers->HideWindow(); }

  Handle<WaitIndicator> waitIndicator;
  Handle<IWindowFindUsers> windowFindUsers;
  Handle<ModalQuestionWindow> modalQuestionWindow;
  /// A battle switches it off, so that no shared window or click sound gets in the player's way.
  Observable<bool> IsEnableUi{true};

 private:
  void OnCreate() override;
  void OnStart() override;
};

/// The registered service.
UiService& Ui();

class TestInverseUiServiceIsShowUi : public Component {};

}  // namespace tarvil::ui
