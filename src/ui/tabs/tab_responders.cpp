/*
 * Shows which tab is active by pages, paired looks or colours. Each handler works from the index
 * alone and remembers no earlier tab: it resets or goes through the whole list, then marks the
 * active entry. The classes differ in how they treat an index that has no entry, so they are not
 * interchangeable there.
 */
#include "ui/tabs/tab_responders.h"

#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(TabEnableByIndex, Component) {
  TARVIL_FIELDS(tabs);
  TARVIL_METHODS(OnSwitchTab);
}

TARVIL_REFLECT(TabSwitchButtonBySelect::SwitchButton) { TARVIL_FIELDS(buttonSelect, buttonUnselect); }
TARVIL_REFLECT(TabSwitchButtonBySelect, Component) {
  TARVIL_FIELDS(buttons);
  TARVIL_METHODS(OnSwitchTab, SetDefaultColorAllTabs);
}

TARVIL_REFLECT(TabSwitchColorByIndex, Component) {
  TARVIL_FIELDS(defaultColor, selectColor, colorTabs);
  TARVIL_METHODS(OnSwitchTab, SetDefaultColorAllTabs);
}

TARVIL_REFLECT(TabSwitchColorByIndexMassive::Elements) { TARVIL_FIELDS(colorTabs); }
TARVIL_REFLECT(TabSwitchColorByIndexMassive, Component) {
  TARVIL_FIELDS(defaultColor, selectColor, colorTabs);
  TARVIL_METHODS(OnSwitchTab, SetDefaultColorAllTabs);
}

namespace {

void ShowLook(const TabSwitchButtonBySelect::SwitchButton& button, bool isSelected) {
  // Either look may be unset; the other is still switched.
  if (button.buttonSelect) button.buttonSelect->SetActive(isSelected);
  if (button.buttonUnselect) button.buttonUnselect->SetActive(!isSelected);
}

void Paint(const List<Handle<Graphic>>& graphics, Color color) {
  for (const Handle<Graphic>& graphic : graphics) {
    if (graphic) graphic->SetColor(color);
  }
}

}  // namespace

void TabEnableByIndex::OnSwitchTab(int32_t index) {
  // An index past the end keeps the current page, whereas a negative one goes on and hides every
  // page.
  if (index >= tabs.Count()) return;
  for (int32_t i = 0; i < tabs.Count(); ++i) tabs[i]->SetActive(i == index);
}

void TabSwitchButtonBySelect::OnSwitchTab(int32_t index) {
  // Done before the index is checked, so an index without an entry leaves all the tabs unselected.
  SetDefaultColorAllTabs();
  if (buttons.HasIndex(index)) ShowLook(buttons[index], true);
}

void TabSwitchButtonBySelect::SetDefaultColorAllTabs() {
  for (const SwitchButton& button : buttons) ShowLook(button, false);
}

void TabSwitchColorByIndex::OnSwitchTab(int32_t index) {
  SetDefaultColorAllTabs();
  // An index without a graphic ends with every tab in the default colour.
  if (colorTabs.HasIndex(index) && colorTabs[index]) colorTabs[index]->SetColor(selectColor);
}

void TabSwitchColorByIndex::SetDefaultColorAllTabs() { Paint(colorTabs, defaultColor); }

void TabSwitchColorByIndexMassive::OnSwitchTab(int32_t index) {
  // Checked before the reset, unlike in TabSwitchColorByIndex, so the colours of the last valid
  // tab remain.
  if (!colorTabs.HasIndex(index)) return;
  SetDefaultColorAllTabs();
  Paint(colorTabs[index].colorTabs, selectColor);
}

void TabSwitchColorByIndexMassive::SetDefaultColorAllTabs() {
  for (const Elements& tab : colorTabs) Paint(tab.colorTabs, defaultColor);
}

}  // namespace tarvil::ui
