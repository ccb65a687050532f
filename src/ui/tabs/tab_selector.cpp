/*
 * Wires a scrolling row of tabs, and keeps a row of pagination dots at a given number. Init routes
 * button presses to OnPressTabType and the scroller's selections to OnSelect, which recolours the
 * tabs and passes the choice on to OnPressButton.
 */
#include "ui/tabs/tab_selector.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "ui/widgets/switchers.h"

namespace tarvil::ui {

TARVIL_REFLECT(TabSelectorBase, Component) {
  TARVIL_FIELDS(rootTabs);
  TARVIL_METHODS(OnSelect, OnPressTabType);
}

TARVIL_REFLECT(InfinityTabSelector, TabSelectorBase) {
  TARVIL_FIELDS(focusStartTab, ScrollerSnap, selectColor, unselectColor);
  TARVIL_METHODS(Init, SetForce, UnselectAllColors);
}

TARVIL_REFLECT(PaginationUI, Component) {
  TARVIL_FIELDS(root, itemTemplate);
  TARVIL_METHODS(SetCount);
}

void InfinityTabSelector::Init() {
  for (const Handle<Button>& button : GetAllItems<Button>()) {
    // Clearing first lets Init run again without handling a press twice.
    button->onClick.Clear();
    button->onClick.Subscribe(this, [this, tab = button->sceneObject] { OnPressTabType(tab); });
  }
  ScrollerSnap->OnSelect.Clear();
  ScrollerSnap->OnSelect.Subscribe(this, &InfinityTabSelector::OnSelect);
  UnselectAllColors();
  // Comes last, so that the listeners are in place and the colours reset before the first choice.
  if (focusStartTab) OnPressTabType(focusStartTab);
}

void InfinityTabSelector::OnSelect(Handle<SceneObject> tab) {
  if (!tab) return;
  UnselectAllColors();
  if (const auto colors = tab->GetComponent<SwitchColors>()) colors->SetColor(selectColor);
  OnPressButton(tab);
}

void InfinityTabSelector::UnselectAllColors() {
  for (const Handle<SwitchColors>& colors : GetAllItems<SwitchColors>()) colors->SetColor(unselectColor);
}

// Changes only the difference: going from 5 dots to 3 destroys the last two, and a negative count
// removes them all.
void PaginationUI::SetCount(int32_t count) {
  // At once, so that a second call in the same frame counts only the dots that stay.
  while (root->ChildCount() > std::max(count, 0)) root->GetChild(root->ChildCount() - 1)->DestroyNow();
  while (root->ChildCount() < count) Instantiate(itemTemplate, root)->Show();
}

}  // namespace tarvil::ui
