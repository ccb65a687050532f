#pragma once

#include <optional>

#include "engine/scene/signal.h"
#include "engine/ui/canvas/rect_transform.h"

namespace tarvil::ui {

class TabGroup;
using SignalRectTransform = Signal<Handle<RectTransform>>;

/// One choice of a `TabGroup`.
class TabGroupItem : public Component {
 public:
  Handle<TabGroup> tabGroup;
  /// Whether a press on the button of its object selects it.
  bool autoConnectToButton = true;
  SignalBool onSelect;
  Signal<> onSelectTrue;
  Signal<> onSelectFalse;

  void Select();
  bool IsSelected() const { return selected.value_or(false); }
  /// Raises the signals the first time, and on each change.
  void SetSelected(bool value);
  Handle<RectTransform> GetRectTransform() const { return RectTransform::Of(sceneObject); }

 private:
  void OnStart() override;

  std::optional<bool> selected;
};

/// Items of which one at most is selected. By default it selects the first whenever it is shown, and none when hidden.
class TabGroup : public Component {
 public:
  static constexpr int32_t kNone = -1;

  /// Unset for no item.
  SignalRectTransform onTabSelected;
  bool resetSelectedTabOnDisable = true;
  bool restoreSelectedTabOnEnable = false;
  bool forceDeselectTabsOnStart = true;
  int32_t defaultSelectedTabIndexOnStart = 0;
  /// Unless given, the items under its object.
  List<Handle<TabGroupItem>> tabs;
  /// Keys that choose the shown item before and after the chosen one, coming round at the ends. They go to those
  /// items' buttons, in place of keys of their own, so that a key reaches them only while a finger could.
  String previousKey;
  String nextKey;

  /// An index or item that it does not have selects none. The selected item is deselected and selected anew.
  void SelectTab(int32_t index);
  void SelectTab(Handle<TabGroupItem> item) { SelectTab(Tabs().IndexOf(item)); }
  int32_t GetSelectedIndex() const { return selectedIndex; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  const List<Handle<TabGroupItem>>& Tabs();
  void PassStepKeys();
  /// The nearest shown item in that direction from the chosen one, other than it; none when there is no such item.
  Handle<TabGroupItem> ShownNeighbour(int32_t step);

  int32_t selectedIndex = 0;
  int32_t saveSelectedIndex = kNone;
  bool activated = false;
};

}  // namespace tarvil::ui
