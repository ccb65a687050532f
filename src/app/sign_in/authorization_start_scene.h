#pragma once

#include "app/sign_in/registration.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "shop_tools/pickers/window_select_avatar_and_flag.h"
#include "shop_tools/version/version_label.h"
#include "social/profile/edit_profile.h"
#include "ui/formatters/text_processors.h"
#include "ui/windows/window_show_hide_animation.h"

namespace tarvil::app {

/// Meets the player at the lobby: a known one goes on to the menu, a new one is created first.
/// It also runs the developer's sign-in window.
class AuthorizationStartScene : public Component {
 public:
  void LoadMainScene();

  // The developer's window.
  void ShowWindow() { windowAuthorization->ShowWindow(); }
  void OnAuthorizationCustom();
  void OnAuthorizationIdDevice();
  void StartAuthorizationByToken();
  /// The older create form, from the simpler editor.
  void OnWindowEditAvatarCompleted(Handle<social::WindowEditProfile> window);

  Handle<Registration> registration;
  Handle<ui::WindowShowHideAnimation> windowAuthorization;
  Handle<shop_tools::WindowSelectAvatarAndFlag> windowSelectAvatarAndFlag;
  Handle<InputField> inputCustomId;
  Handle<InputField> inputCustomToken;
  SceneReference mainMenuLoader;
  Handle<ui::ModalQuestionWindow> windowQuestionWindow;
  Ref<ui::TextProcessorLocalize> commonLocalize;
  /// Each option is a domain.
  Handle<Dropdown> serverSelect;
  /// May be unset.
  Handle<shop_tools::VersionLabel> versionLabel;
  /// The older create form's window; may be unset.
  Handle<social::WindowEditProfile> windowEditProfile;
  /// With the nickname, once the player has been created.
  SignalString OnEndSelectAvatar;

 private:
  void OnStart() override;
  void SetUpServerList();
  void OnServerSelected(int32_t index);
  void OnConnectToServer(const ConnectingInfo& info);
  void OnAccountInfo(const Ref<AccountInfo>& account);
  void OnUnreadableEvent(const String& name);
  /// For the lobby's account of a player whom the login reply did not bring.
  void MeetKnownPlayer(bool accountIsReadable);
  void OnWindowEditAvatarCompleted(const Ref<shop_tools::SelectAvatarFlagData>& choice);
  void OnUserCreated(const NetworkReply<UserCreateReply>& reply, const String& nickname);
  void ShowCreationError(const Ref<ErrorData>& error);

  bool usingToken = false;
  /// From "user.create" until a refusal: the account that comes meanwhile is the new one's.
  bool creating = false;
};

}  // namespace tarvil::app
