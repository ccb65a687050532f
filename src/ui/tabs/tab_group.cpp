/*
 * Keeps one selected item in a group. Presses, direct calls and the enable and disable events all
 * lead to SelectTab, which deselects the old item, selects the new one, tells the listeners and
 * hands out the step keys. Items are given their group in OnCreate, so that a press can find its
 * way back here.
 */
#include "ui/tabs/tab_group.h"

#include "engine/base/text/text.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/hit_area.h"

namespace tarvil::ui {

TARVIL_REFLECT(TabGroupItem, Component) {
  TARVIL_FIELDS(tabGroup, autoConnectToButton, onSelect, onSelectTrue, onSelectFalse);
  TARVIL_METHODS(Select);
  TARVIL_PROPERTIES(Selected);
}

TARVIL_REFLECT(TabGroup, Component) {
  TARVIL_FIELDS(onTabSelected, resetSelectedTabOnDisable, restoreSelectedTabOnEnable, forceDeselectTabsOnStart,
                defaultSelectedTabIndexOnStart, tabs, previousKey, nextKey);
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
  // The value is unset at first, so even an initial false gets past this test and raises the
  // signals.
  if (selected == value) return;
  selected = value;
  (value ? onSelectTrue : onSelectFalse).Invoke();
  onSelect.Invoke(value);
}

const List<Handle<TabGroupItem>>& TabGroup::Tabs() {
  // Looked up once and then kept, so items added under the object later are not picked up.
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
    // Gives the items that were never chosen their first deselected signal, so that their
    // listeners start in the right state.
    if (i != selectedIndex) tabs[i]->SetSelected(false);
  }
  // Needed when restoring is on but nothing has been saved yet: OnEnable then selects nothing, and
  // the default is chosen here.
  if (!activated) SelectTab(defaultSelectedTabIndexOnStart);
}

void TabGroup::OnDisable() {
  // Must come before the reset, which overwrites selectedIndex with kNone.
  saveSelectedIndex = selectedIndex;
  if (resetSelectedTabOnDisable) SelectTab(kNone);
}

void TabGroup::SelectTab(int32_t index) {
  activated = true;
  if (Tabs().HasIndex(selectedIndex) && tabs[selectedIndex]) tabs[selectedIndex]->SetSelected(false);
  if (tabs.HasIndex(index)) {
    tabs[index]->SetSelected(true);
    // Listeners run before selectedIndex changes, so GetSelectedIndex still gives them the former
    // choice.
    onTabSelected.Invoke(tabs[index]->GetRectTransform());
    selectedIndex = index;
  } else {
    onTabSelected.Invoke(nullptr);
    selectedIndex = kNone;
  }
  PassStepKeys();
}

void TabGroup::PassStepKeys() {
  if (previousKey.empty() && nextKey.empty()) return;
  const Handle<TabGroupItem> previous = ShownNeighbour(-1);
  const Handle<TabGroupItem> next = ShownNeighbour(1);
  for (const Handle<TabGroupItem>& tab : Tabs()) {
    const auto button = tab ? tab->GetComponent<HitArea>() : nullptr;
    if (!button) continue;
    std::vector<std::string> keys;
    if (tab == previous && !previousKey.empty()) keys.emplace_back(previousKey.str());
    if (tab == next && !nextKey.empty()) keys.emplace_back(nextKey.str());
    // With two shown items the same one is both previous and next, and gets both keys. An item
    // that is neither gets an empty key, which removes what an earlier selection left.
    button->key = Join(keys, ",");
  }
}

Handle<TabGroupItem> TabGroup::ShownNeighbour(int32_t step) {
  const int32_t count = Tabs().Count();
  if (!tabs.HasIndex(selectedIndex)) return nullptr;
  for (int32_t distance = 1; distance < count; ++distance) {
    // The second addition is for negative remainders: with 5 items, from 0 by -1 the first
    // remainder is -1, and (-1 + 5) % 5 = 4.
    const Handle<TabGroupItem>& tab = tabs[((selectedIndex + step * distance) % count + count) % count];
    if (tab && tab->sceneObject->IsActiveSelf()) return tab;
  }
  return nullptr;
}

}  // namespace tarvil::ui
