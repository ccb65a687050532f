#pragma once

#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "social/pictures/player_images.h"
#include "ui/lists/scroller_base.h"
#include "ui/service/ui_service.h"
#include "ui/windows/window_show_hide_animation.h"

namespace tarvil::social {

/// A player who was found, with the toggle that picks them.
class FindUserScrollerItem : public ui::ScrollerItemBase {
 public:
  void SetInfo(const Ref<ShortUserInfo>& user);
  void ResetItem() override { Off(); }
  void On() { toggleSelect->SetOn(true); }
  void Off() { toggleSelect->SetOn(false); }
  bool InOn() const { return toggleSelect->IsOn(); }

  Handle<AvatarImage> avatarImage;
  Handle<Image> rankImage;
  Handle<Text> nickLabel;
  Handle<Toggle> toggleSelect;
  Ref<ShortUserInfo> UserInfo;
  Callback<Handle<FindUserScrollerItem>> OnToggleSwitchOn;

 private:
  Task<> UpdateImages(Ref<ShortUserInfo> user);
  void OnSwitchToggle(bool isOn);

  CancellationSource latestImages;
};

class FindUserScroller : public ui::ScrollerBase<FindUserScrollerItem> {
 public:
  void CreateItems(const List<Ref<ShortUserInfo>>& users, bool multiSelect);
  void OnToggleSwitchOn(Handle<FindUserScrollerItem> row);

  bool MultiSelect = false;
};

/// The search field and its results. It starts empty each time it is shown, and searches when an edit ends.
class FindByUsersTab : public Component {
 public:
  void OnChangeTextFindNameOrId(const String& text);
  /// An absent list changes nothing.
  void ShowFindUsers(const List<Ref<ShortUserInfo>>& users);
  List<Ref<ShortUserInfo>> GetSelectedItems() const;
  List<Ref<ShortUserInfo>> RemoveExcludeUsers(const List<Ref<ShortUserInfo>>& users) const;

  Handle<FindUserScroller> findUserScroller;
  Handle<InputField> inputFindNameOrId;
  /// Shown while there are no rows.
  Handle<SceneObject> labelListEmpty;
  Handle<ui::IWindowFindRequests> WindowFindRequests;
  bool MultiSelect = false;
  List<String> ExcludeUsersShow;

 private:
  void OnEnable() override;
};

/// The shared window in which the player looks other players up and picks one or several.
class WindowFindUsers : public Component, public ui::IWindowFindUsers {
 public:
  void ShowWindow(Handle<ui::IWindowFindRequests> requests, ui::UsersCallback onChosen, List<String> excludedUuids,
                  bool multiSelect) override;
  void HideWindow() override { windowShowHideAnimation->HideWindow(); }
  /// Does nothing while nobody is picked.
  void OnPressOkButton();
  void OnPressCloseButton() { HideWindow(); }

  Handle<ui::WindowShowHideAnimation> windowShowHideAnimation;
  Handle<FindByUsersTab> findByUsersTab;

 private:
  ui::UsersCallback onSelectUsers;
};

}  // namespace tarvil::social
