/*
 * Takes the player from a sign-in to the main menu. Once the lobby connects, the record that
 * Registration kept decides the path: with one the menu loads, without one the avatar window opens
 * and its choice is sent to create the player. An account event from the lobby can still show that
 * the player is known, and then the window closes. The window's active state and the creating flag
 * tell such an event from the account of a player who is just being made.
 */
#include "app/sign_in/authorization_start_scene.h"

#include "core/game_state/network_values.h"
#include "core/game_state/update_events_from_server.h"
#include "core/services/services.h"
#include "core/settings/saved_settings.h"
#include "engine/assets/terms.h"
#include "engine/base/core/log.h"
#include "network/events/events_from_server.h"
#include "network/protocol/account_api.h"
#include "network/protocol/user_api.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::app {

namespace {

/// Null for an error that is not about the nickname.
const char* TermOfNicknameError(int32_t code) {
  constexpr int32_t kTaken = 104;
  constexpr int32_t kTooLong = 105;
  constexpr int32_t kTooShort = 106;
  if (code == kTaken) return "name_is_already";
  if (code == kTooLong) return "name_to_long";
  // For example, 106 gives "name_is_short", while 500 gives null and the caller shows the general
  // error window instead.
  return code == kTooShort ? "name_is_short" : nullptr;
}

}  // namespace

TARVIL_REFLECT(AuthorizationStartScene, Component) {
  TARVIL_FIELDS(registration, windowAuthorization, windowSelectAvatarAndFlag, inputCustomId, inputCustomToken,
                mainMenuLoader, windowQuestionWindow, commonLocalize, serverSelect, versionLabel, windowEditProfile,
                OnEndSelectAvatar);
  TARVIL_METHODS(LoadMainScene, ShowWindow, OnAuthorizationCustom, OnAuthorizationIdDevice, StartAuthorizationByToken);
}

void AuthorizationStartScene::LoadMainScene() {
  ui::Scenes().SetSceneFocus(mainMenuLoader.SceneName(), {.unloadCurrentScene = true});
}

void AuthorizationStartScene::OnAuthorizationCustom() {
  const String id = inputCustomId->GetText();
  // With nothing typed, the window stays open for another try.
  if (id.empty()) return;
  windowAuthorization->HideWindow();
  registration->AuthCustomUuid(id);
  // OnStart fills the field with this id the next time.
  SavedSettings::Instance()->debugCustomId = id;
  SavedSettings::Save();
}

void AuthorizationStartScene::OnAuthorizationIdDevice() {
  windowAuthorization->HideWindow();
  registration->AuthUuid();
}

void AuthorizationStartScene::StartAuthorizationByToken() {
  const String token = inputCustomToken->GetText();
  if (token.empty()) return;
  // A token skips the login reply, so there is no record to decide by. The next lobby connection
  // reads this flag, clears it and loads the menu.
  usingToken = true;
  windowAuthorization->HideWindow();
  const String url = fmt::format("ws://{}/client?token={}", NetworkValues::Get().workDomen, token);
  Network().ConnectToServer({url, ServerType::LobbyServer});
}

void AuthorizationStartScene::OnStart() {
  Services::InitServices();
  // StartAuthReg calls this when the test window is switched on, so it has to be set before a
  // sign-in starts.
  registration->showTestAuthWindow = {this, &AuthorizationStartScene::ShowWindow};
  UpdateEventsFromServer::Get().OnConnectToServer.Subscribe(this, &AuthorizationStartScene::OnConnectToServer);
  UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &AuthorizationStartScene::OnAccountInfo);
  Network().GetEventsFromServer().OnUnreadable.Subscribe(this, &AuthorizationStartScene::OnUnreadableEvent);
  inputCustomId->SetText(SavedSettings::Instance()->debugCustomId);
  SetUpServerList();
  if (windowEditProfile) {
    // The cast picks one of the two overloads of this name, here the one for the older form.
    windowEditProfile->OnOk = {this, static_cast<void (AuthorizationStartScene::*)(Handle<social::WindowEditProfile>)>(
                                         &AuthorizationStartScene::OnWindowEditAvatarCompleted)};
  }
}

void AuthorizationStartScene::SetUpServerList() {
  // The default comes from the command line, so no scene can list it.
  List<String> domains = serverSelect->GetOptions();
  // Removing the default before inserting it keeps it in the list once, and first: a, d, b with
  // the default d becomes d, a, b.
  domains.Remove(NetworkValues::defaultDomen);
  domains.Insert(0, NetworkValues::defaultDomen);
  serverSelect->SetOptions(domains);

  // The subscription comes before SetValue, so a change which that call reports reaches
  // OnServerSelected and the restored domain is put to use.
  serverSelect->onValueChanged.Subscribe(this, &AuthorizationStartScene::OnServerSelected);
  // A saved domain that is no longer offered gives a negative index, and the dropdown keeps its
  // own selection.
  if (const int saved = domains.IndexOf(SavedSettings::Instance()->serverUrl); saved >= 0)
    serverSelect->SetValue(saved);
}

void AuthorizationStartScene::OnServerSelected(int32_t index) {
  // The index counts in the list as SetUpServerList rearranged it, so the domain must be read from
  // the dropdown's present options.
  const String domain = serverSelect->GetOptions()[index];
  SavedSettings::Instance()->serverUrl = domain;
  SavedSettings::Save();
  NetworkValues::Get().SetWorkServerDomain(domain);
  if (versionLabel) versionLabel->UpdateInfo();
}

void AuthorizationStartScene::OnConnectToServer(const ConnectingInfo& info) {
  if (info.TypeServer != ServerType::LobbyServer) return;
  if (std::exchange(usingToken, false)) LoadMainScene();
  if (!registration) return;
  // Registration stores the record before it dials the lobby, so it is settled by now. Null means
  // that the server sent none, and the player has to be created.
  if (registration->userInfo) return LoadMainScene();
  // A lobby that connects again while the window is open must not reset what the player has
  // entered.
  if (windowSelectAvatarAndFlag->sceneObject->IsActiveSelf()) return;

  windowSelectAvatarAndFlag->ShowModeCreateNewUser();
  windowSelectAvatarAndFlag->ShowWindow("", "", "");
  windowSelectAvatarAndFlag->OnEndAvatarSelect = {
      this, static_cast<void (AuthorizationStartScene::*)(const Ref<shop_tools::SelectAvatarFlagData>&)>(
                &AuthorizationStartScene::OnWindowEditAvatarCompleted)};
}

void AuthorizationStartScene::OnAccountInfo(const Ref<AccountInfo>& account) {
  // An absent account tells nothing. One that is present but not valid still shows that the lobby
  // knows the player.
  if (account) MeetKnownPlayer(AccountInfo::CheckIsValid(account));
}

void AuthorizationStartScene::OnUnreadableEvent(const String& name) {
  // The event's name is enough: even an account that could not be read proves that there is one.
  if (name == ClientEvents::account::account_info.eventName) MeetKnownPlayer(false);
}

void AuthorizationStartScene::MeetKnownPlayer(bool accountIsReadable) {
  // The lobby sends an account only for a player that it knows. When the login reply lost the player's record, the
  // player is met here instead of being asked for a second one.
  if (creating || !windowSelectAvatarAndFlag->sceneObject->IsActiveSelf()) return;
  Log::Warning("The lobby knows the player whom the login reply did not");
  // Closing the window also makes a further account event stop at the check above, so the player
  // is met once.
  windowSelectAvatarAndFlag->sceneObject->SetActive(false);
  // An account that cannot be read leaves the player to a sign-in that brings the record whole.
  if (!accountIsReadable) return registration->RefuseUnreadableSignIn();
  LoadMainScene();
}

void AuthorizationStartScene::OnWindowEditAvatarCompleted(const Ref<shop_tools::SelectAvatarFlagData>& choice) {
  // Set before the request goes out, so that an account event which overtakes the reply is not
  // taken for a lost record.
  creating = true;
  const UserCreateParams player{
      .avatar = choice->avatarName,
      .gender = "male",
      .nickname = choice->login,
      .flag = choice->flagName,
      .lang = Terms::LanguageCode(),
  };
  const auto onReply = [this, choice](const NetworkReply<UserCreateReply>& reply) {
    OnUserCreated(reply, choice->login);
  };
  // OnUserCreated shows a refusal itself, since errors about the nickname get their own wording.
  Network().SendWithBlockingWithoutError(ClientApi::user::user_create, player, {this, onReply});
}

void AuthorizationStartScene::OnWindowEditAvatarCompleted(Handle<social::WindowEditProfile> window) {
  if (!window) return;
  const UserCreateParams player{
      .avatar = window->selectAvatarName,
      .gender = window->selectGenderName,
      .nickname = window->inputField ? window->inputField->GetText() : String(""),
      .lang = Terms::LanguageCode(),
  };
  const auto onReply = [this, window](const NetworkReply<UserCreateReply>& reply) {
    // The form stays open after a refusal, so the player can correct it and send again.
    if (reply.HasError()) return windowQuestionWindow->ShowReplyErrorWindow(reply.error);
    // The window may be gone by the time the reply comes, so the handle is tested again here.
    if (window && window->windowAnimation) window->windowAnimation->HideWindow();
    LoadMainScene();
  };
  Network().Send(ClientApi::user::user_create, player, {this, onReply});
}

void AuthorizationStartScene::OnUserCreated(const NetworkReply<UserCreateReply>& reply, const String& nickname) {
  // After a success the flag stays set, because the new player's account may arrive later than
  // this reply.
  creating = !reply.HasError();
  // A refusal brings the window back for another choice, and a success closes it. With code 104,
  // for instance, the player sees the window again under the message that the name is taken.
  windowSelectAvatarAndFlag->sceneObject->SetActive(reply.HasError());
  reply.HasError() ? ShowCreationError(reply.error) : OnEndSelectAvatar.Invoke(nickname);
}

void AuthorizationStartScene::ShowCreationError(const Ref<ErrorData>& error) {
  const char* term = TermOfNicknameError(error->code);
  if (!term) return windowQuestionWindow->ShowReplyErrorWindow(error);
  windowQuestionWindow->Show(commonLocalize->Format(term), ui::WindowButton::Ok);
}

}  // namespace tarvil::app
