#pragma once

#include "engine/ui/graphics/graphic.h"

// Each of these has its `OnSwitchTab` bound to the signal of that name of a `TabPanel`.

namespace tarvil::ui {

/// Shows the page of the active tab, and hides the others.
class TabEnableByIndex : public Component {
 public:
  List<Handle<SceneObject>> tabs;

  void OnSwitchTab(int32_t index);
};

/// Shows one of two looks for each tab.
class TabSwitchButtonBySelect : public Component {
 public:
  struct SwitchButton {
    Handle<SceneObject> buttonSelect;
    Handle<SceneObject> buttonUnselect;
  };

  List<SwitchButton> buttons;

  void OnSwitchTab(int32_t index);
  void SetDefaultColorAllTabs();
};

/// Colours one graphic for each tab.
class TabSwitchColorByIndex : public Component {
 public:
  Color defaultColor;
  Color selectColor;
  List<Handle<Graphic>> colorTabs;

  void OnSwitchTab(int32_t index);
  void SetDefaultColorAllTabs();
};

/// Colours several graphics for each tab. An index past the last tab changes nothing.
class TabSwitchColorByIndexMassive : public Component {
 public:
  struct Elements {
    List<Handle<Graphic>> colorTabs;
  };

  Color defaultColor;
  Color selectColor;
  List<Elements> colorTabs;

  void OnSwitchTab(int32_t index);
  void SetDefaultColorAllTabs();
};

}  // namespace tarvil::ui
