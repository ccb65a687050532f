#pragma once

#include "engine/scene/signal.h"
#include "network/client/network_controller.h"
#include "shop_tools/pickers/window_select_avatar_and_flag.h"
#include "ui/tabs/tab_panel.h"
#include "ui/windows/window_show_hide_animation.h"

namespace tarvil::social {

/// Hands the player's nickname, avatar and flag to the picker, and sends back what the player chose.
class EditProfileMain : public Component {
 public:
  using UniEventUserEditInfo = shop_tools::UniEventSelectAvatarFlagData;

  static Ref<shop_tools::SelectAvatarFlagData> GetCurrentInfo();
  void OnEditClick();
  void OnEditInfoReceived(const Ref<shop_tools::SelectAvatarFlagData>& newEditInfo);

  UniEventUserEditInfo onEditClick;
  Signal<> onUpdateSuccess;

 private:
  void OnUpdateReply(const NetworkReply<NoReply>& /*reply*/) { onUpdateSuccess.Invoke(); }
};

/// A simpler editor: a nickname and an avatar from the tabs of either gender. It refuses an empty nickname and hands
/// the rest to whoever listens to its OK.
class WindowEditProfile : public Component {
 public:
  static constexpr const char* kMale = "male";
  static constexpr const char* kFemale = "female";

  void ShowWindow();
  void OnSwitchGender(int32_t index);
  void OnSelectAvatar(const Handle<SceneObject>& tab);
  void OnPressOk();
  void OnClose();

  Handle<ui::WindowShowHideAnimation> windowAnimation;
  Handle<InputField> inputField;
  Handle<ui::ModalQuestionWindow> modeModalQuestionWindow;
  Handle<ui::TabPanel> manAvatarTabPanel;
  Handle<ui::TabPanel> womanAvatarTabPanel;
  String selectAvatarName;
  String selectGenderName;
  Callback<Handle<WindowEditProfile>> OnCloseWindow;
  Callback<Handle<WindowEditProfile>> OnOk;
};

}  // namespace tarvil::social
