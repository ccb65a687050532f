#pragma once

#include "ui/lists/scroller_snap.h"

namespace tarvil::ui {

/// Tabs that are the objects under `rootTabs`, and are told apart by them.
class TabSelectorBase : public Component {
 public:
  Handle<SceneObject> rootTabs;
  Callback<Handle<SceneObject>> OnPressButton;

  virtual void OnSelect(Handle<SceneObject> /*tab*/) {}
  virtual void OnPressTabType(Handle<SceneObject> /*press*/) {}

  template <class T>
  List<Handle<T>> GetAllItems() const {
    return rootTabs->GetComponentsInChildren<T>();
  }
};

/// Tabs on a snapping strip. The chosen one is coloured through its `SwitchColors`, and reported at the press or at the
/// end of the drag.
class InfinityTabSelector : public TabSelectorBase {
 public:
  Handle<SceneObject> focusStartTab;
  Handle<ui::ScrollerSnap> ScrollerSnap;
  Color selectColor;
  Color unselectColor;

  /// Call it again after making tabs.
  void Init();
  void OnSelect(Handle<SceneObject> tab) override;
  void OnPressTabType(Handle<SceneObject> press) override { ScrollerSnap->OnSetFocusToTab(std::move(press)); }
  /// Only moves the strip: nothing is coloured or reported.
  void SetForce(Handle<SceneObject> item) { ScrollerSnap->OnSetFocusToTabForce(std::move(item)); }
  void UnselectAllColors();

 private:
  void OnCreate() override { Init(); }
};

/// A row of dots, one for each page.
class PaginationUI : public Component {
 public:
  Handle<SceneObject> root;
  Handle<SceneObject> itemTemplate;

  void SetCount(int32_t count);
};

}  // namespace tarvil::ui
