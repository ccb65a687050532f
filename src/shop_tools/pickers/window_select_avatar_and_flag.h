#pragma once

#include "engine/ui/controls/input_field.h"
#include "shop_tools/pickers/scroller_infinity_select.h"
#include "shop_tools/pickers/window_select_flag.h"
#include "social/pictures/player_images.h"
#include "ui/bindings/uni_event.h"
#include "ui/formatters/text_processors.h"
#include "ui/windows/modal_question_window.h"

namespace tarvil::shop_tools {

/// `login` is the nickname.
struct SelectAvatarFlagData : Record {
  String avatarName;
  String flagName;
  String login;
};

/// Equal are two absent records, and two whose texts are the same; an absent text differs from an empty one.
struct AvatarNameFlagNameLoginComparer {
  static bool Equals(const Ref<SelectAvatarFlagData>& a, const Ref<SelectAvatarFlagData>& b);
};

using UniEventSelectAvatarFlagData = ui::UniEvent<Ref<SelectAvatarFlagData>>;

/// The objects that belong to only one of the window's two modes.
class CreateOrEditModeSelectAvatar : public Component {
 public:
  void ShowCreateItems() {
    SwitchItems(createModeItems, true);
    SwitchItems(editModeItems, false);
  }
  void ShowEditItems() {
    SwitchItems(createModeItems, false);
    SwitchItems(editModeItems, true);
  }

  List<Handle<SceneObject>> createModeItems;
  List<Handle<SceneObject>> editModeItems;

 private:
  static void SwitchItems(const List<Handle<SceneObject>>& items, bool active);
};

/// Where a new player, or one who edits the profile, picks an avatar, a flag and a nickname. It sends nothing itself.
class WindowSelectAvatarAndFlag : public Component {
 public:
  Task<> ShowWindow(String currentAvatar, String currentLogin, String currentFlag);
  /// For editing the profile.
  void ShowWindow(const Ref<SelectAvatarFlagData>& current);
  void ShowModeCreateNewUser() { createOrEditModeSelectAvatar->ShowCreateItems(); }
  void ShowModeEditUser() { createOrEditModeSelectAvatar->ShowEditItems(); }
  void HideWindow() { sceneObject->Hide(); }

  void UpdateFlag(const String& flagName);
  void OnShowWindowSelectFlags();
  void OnPressSave();
  void OnPressBackground();

  Handle<social::FlagImage> flagImage;
  Handle<InputField> loginInputField;
  Handle<ui::ModalQuestionWindow> modalQuestionWindow;
  UniEventSelectAvatarFlagData onSave;
  Handle<ScrollerInfinitySelect> scrollerInfinitySelect;
  Handle<WindowSelectFlag> windowSelectFlag;
  Ref<ui::TextProcessorLocalize> commonLocalize;
  bool isCanHideByPressBackground = false;
  Handle<CreateOrEditModeSelectAvatar> createOrEditModeSelectAvatar;
  /// Once it has been filled.
  Signal<> OnShowWindow;
  Callback<Ref<SelectAvatarFlagData>> OnEndAvatarSelect;

 private:
  void OnSwitchFlag(const String& flagName, const Ref<Sprite>& sprite);
  void SendValuesToServer(const String& avatar, const String& login, const String& flag);

  String currentFlagSelect;
};

/// The same without a flag. It fills itself when it is enabled, and stays open after a save.
class WindowSelectAvatarInProfile : public Component {
 public:
  Task<> ShowWindow(String currentAvatar, String currentLogin);
  void OnPressSave();

  Handle<InputField> loginInputField;
  Handle<ui::ModalQuestionWindow> modeModalQuestionWindow;
  Callback<Ref<SelectAvatarFlagData>> OnOk;
  Handle<ScrollerInfinitySelect> scrollerInfinitySelect;

 private:
  void OnEnable() override { ShowWindow("", ""); }
  void SendUpdateValuesToServer(const String& avatar, const String& login);
};

}  // namespace tarvil::shop_tools
