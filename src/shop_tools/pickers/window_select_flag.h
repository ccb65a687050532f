#pragma once

#include "engine/async/task.h"
#include "engine/ui/graphics/image.h"
#include "ui/windows/wait_indicator.h"
#include "ui/windows/window_show_hide_animation.h"

namespace tarvil::shop_tools {

class FlagItem : public Component {
 public:
  void SetInfo(Ref<Sprite> sprite, String name);
  void OnPressMy() { OnPressItem(this); }
  void OnSelect() { ShowFrame(true); }
  void Unselect() { ShowFrame(false); }

  Handle<Image> flagImage;
  Handle<SceneObject> frameSelect;
  Handle<SceneObject> frameUnselect;
  Callback<Handle<FlagItem>> OnPressItem;
  String nameFlag;

 private:
  void ShowFrame(bool isSelected);
};

/// A grid of all flags. Only its save button hands the choice on.
class WindowSelectFlag : public Component {
 public:
  /// Takes the flag's name and picture.
  using OnChosen = Callback<String, Ref<Sprite>>;

  Task<> CreateWindow(OnChosen onEndSelectFlag);
  /// Chooses the flag that the next `CreateWindow` marks.
  Task<> SetFocusFlag(String flagName);
  void SetFocusToItem(const Handle<FlagItem>& chosen);
  void OnPressSaveFlag();

  Handle<FlagItem> flagItemTemplate;
  Handle<SceneObject> rootItems;
  /// A frame among the items, which glides to the chosen one.
  Handle<SceneObject> selectorRect;
  float speedMoveSelectRect = 10;
  Handle<ui::WaitIndicator> waitIndicator;
  Handle<ui::WindowShowHideAnimation> windowShowHideAnimation;

 private:
  void OnUpdate() override;
  void ClearItems();
  void AddItem(const String& name, const Ref<Sprite>& sprite);

  List<Handle<FlagItem>> listFlagItems;
  OnChosen OnEndSelectFlag;
  String selectFlagName;
  Ref<Sprite> selectFlagSprite;
  Handle<FlagItem> currentSelectFlagItem;
};

}  // namespace tarvil::shop_tools
