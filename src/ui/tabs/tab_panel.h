#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/canvas/rect_transform.h"

namespace tarvil::ui {

/// A bar of tab buttons, with a marker that glides to the active one.
class TabPanel : public Component {
 public:
  /// May be unset.
  Handle<RectTransform> selector;
  List<Handle<RectTransform>> tabsTabs;
  /// When `tabsTabs` is not given, the children of this are the tabs.
  Handle<SceneObject> rootTabs;
  /// Window pixels a second.
  float speedAnimationMoveTab = 1;
  int32_t initTabIndex = 0;
  /// Gives the marker the size of the first tab, plus `offsetResize`.
  bool autoResizeSelectorToTab = false;
  Vector2 offsetResize;
  int32_t currentIndex = 0;
  SignalInt OnSwitchTab;
  /// Only for a switch by the tab's object, as a press is.
  SignalTransform OnSwitchIfTabTranform;
  SignalInt OnSwitchTabAfterAnimation;
  Signal<> OnDisableAllTabs;
  bool switchAfterStart = true;
  bool dontReselectCurrent = false;

  /// With `force` the marker jumps.
  void SwitchTab(int32_t index, bool force = false);
  /// Before the start, this also cancels the switch to `initTabIndex`.
  void SwitchTab(Handle<SceneObject> tab, bool force = false);
  void SwitchTabNext();
  /// Leaves no tab active, until the next switch.
  void DisableAllTabs();
  void UpdateSizeIfNeed();

 private:
  static constexpr int32_t kNoTab = -1;

  void OnStart() override;
  void OnUpdate() override;
  const List<Handle<RectTransform>>& Tabs();
  void MoveSelector(float maxStep);

  Handle<SceneObject> currentSelect;
  int32_t oldSwitchTab = kNoTab;
  bool isInvokeSwitchAfterAnimation = false;
};

class TabName : public Component {
 public:
  String tabName;
};

}  // namespace tarvil::ui
