#include "ui/tabs/tab_group.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"

namespace tarvil::ui {

TARVIL_REFLECT(TabGroupItem, Component) {
  TARVIL_FIELDS(tabGroup, autoConnectToButton, onSelect, onSelectTrue, onSelectFalse);
  TARVIL_METHODS(Select);
  TARVIL_PROPERTIES(Selected);
}

TARVIL_REFLECT(TabGroup, Component) {
  TARVIL_FIELDS(onTabSelected, resetSelectedTabOnDisable, restoreSelectedTabOnEnable, forceDeselectTabsOnStart,
                defaultSelectedTabIndexOnStart, tabs);
  TARVIL_PROPERTIES(SelectedIndex);
  type.Method<Overload<int32_t>(&Self::SelectTab)>("SelectTab");
  type.Method<Overload<Handle<TabGroupItem>>(&Self::SelectTab)>("SelectTab");
}

void TabGroupItem::OnStart() {
  if (!autoConnectToButton) return;
  if (const auto button = GetComponent<Button>()) button->onClick.Subscribe(this, &TabGroupItem::Select);
}

void TabGroupItem::Select() {
  if (tabGroup) tabGroup->SelectTab(this);
}

void TabGroupItem::SetSelected(bool value) {
  if (selected == value) return;
  selected = value;
  (value ? onSelectTrue : onSelectFalse).Invoke();
  onSelect.Invoke(value);
}

const List<Handle<TabGroupItem>>& TabGroup::Tabs() {
  if (tabs.IsNull()) tabs = sceneObject->GetComponentsInChildren<TabGroupItem>(Search::IncludeInactive);
  return tabs;
}

void TabGroup::OnCreate() {
  for (const Handle<TabGroupItem>& item : Tabs()) item->tabGroup = this;
}

void TabGroup::OnEnable() {
  if (!restoreSelectedTabOnEnable) {
    SelectTab(defaultSelectedTabIndexOnStart);
  } else if (saveSelectedIndex != kNone) {
    SelectTab(saveSelectedIndex);
  }
}

void TabGroup::OnStart() {
  for (int32_t i = 0; forceDeselectTabsOnStart && i < tabs.Count(); ++i) {
    if (i != selectedIndex) tabs[i]->SetSelected(false);
  }
  if (!activated) SelectTab(defaultSelectedTabIndexOnStart);
}

void TabGroup::OnDisable() {
  saveSelectedIndex = selectedIndex;
  if (resetSelectedTabOnDisable) SelectTab(kNone);
}

void TabGroup::SelectTab(int32_t index) {
  activated = true;
  if (Tabs().HasIndex(selectedIndex) && tabs[selectedIndex]) tabs[selectedIndex]->SetSelected(false);
  if (tabs.HasIndex(index)) {
    tabs[index]->SetSelected(true);
    onTabSelected.Invoke(tabs[index]->GetRectTransform());
    selectedIndex = index;
  } else {
    onTabSelected.Invoke(nullptr);
    selectedIndex = kNone;
  }
}

}  // namespace tarvil::ui
