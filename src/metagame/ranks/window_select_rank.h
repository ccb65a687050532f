#pragma once

#include "core/images/images_collection.h"
#include "engine/async/task.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui/lists/scroller_base.h"
#include "ui/windows/window_show_hide_animation.h"

namespace tarvil::metagame {

class SelectRankScrollerItem : public ui::ScrollerItemBase {
 public:
  void SetInfo(const Ref<ImageName>& picture, int32_t index);
  void On() { toggleOnImage->Show(); }
  void Off() { toggleOnImage->Hide(); }
  void ResetItem() override {}

  Handle<Text> rankNameLabel;
  Handle<Image> rankImage;
  Handle<SceneObject> toggleOnImage;
  int32_t IndexRank = 0;
};

class SelectRankScroller : public ui::ScrollerBase<SelectRankScrollerItem> {
 public:
  /// Unless forced, rows that are there stay as they are, with their marks.
  void CreateAllRanks(int32_t selectedIndex, bool forceRemake);
  void ToggleAllOff();

 private:
  Task<> CreateItems(int32_t selectedIndex);

  int modCount = 0;
};

/// Lets the player pick a rank from the list of all. It stays open after a choice.
class WindowSelectRank : public Component {
 public:
  void ShowWindow(int32_t selectedIndex, Callback<int32_t> onSelect);
  void HideWindow() { windowAnimation->HideWindow(); }

  Handle<SelectRankScroller> selectRankScroller;
  Handle<ui::WindowShowHideAnimation> windowAnimation;
  Callback<int32_t> OnSelectRank;

 private:
  void OnPressItemInScroller(const Handle<SelectRankScrollerItem>& item);

  String oldCurrentLanguage;
};

}  // namespace tarvil::metagame
