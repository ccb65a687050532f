/*
 * Switches between tabs and moves a marker to the active one. A press finds the tab's index and
 * goes on to the switch by index, which records it and raises OnSwitchTab. OnUpdate then brings
 * the marker closer frame by frame, and reports its arrival once for each switch. currentIndex
 * says where the marker goes, while oldSwitchTab and currentSelect serve to recognise a repeated
 * choice.
 */
#include "ui/tabs/tab_panel.h"

#include "engine/async/time.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"

namespace tarvil::ui {

TARVIL_REFLECT(TabPanel, Component) {
  TARVIL_FIELDS(selector, tabsTabs, rootTabs, speedAnimationMoveTab, initTabIndex, autoResizeSelectorToTab,
                offsetResize, currentIndex, OnSwitchTab, OnSwitchIfTabTranform, OnSwitchTabAfterAnimation,
                OnDisableAllTabs, switchAfterStart, dontReselectCurrent);
  TARVIL_METHODS(SwitchTabNext, DisableAllTabs, UpdateSizeIfNeed);
  type.Method<Overload<int32_t, bool>(&Self::SwitchTab)>("SwitchTab");
  type.Defaults("SwitchTab", false);
  type.Method<Overload<Handle<SceneObject>, bool>(&Self::SwitchTab)>("SwitchTab");
  type.Defaults("SwitchTab", false);
}

TARVIL_REFLECT(TabName, Component) { TARVIL_FIELDS(tabName); }

const List<Handle<RectTransform>>& TabPanel::Tabs() {
  if (tabsTabs.IsNull() && rootTabs) tabsTabs = rootTabs->Children().Select(&RectTransform::Of);
  return tabsTabs;
}

void TabPanel::OnStart() {
  // Brings the layout up to date before the tab's size is read for the marker.
  Canvas::ForceUpdate();
  for (const Handle<RectTransform>& tab : Tabs()) {
    const auto button = tab->GetComponent<Button>();
    if (!button) continue;
    // Drops the listeners that the button had before, so others must subscribe to this click after
    // the start.
    button->onClick.Clear();
    button->onClick.Subscribe(this, [this, tab] { SwitchTab(tab->sceneObject); });
  }
  UpdateSizeIfNeed();
  // Forced, so that the marker starts on its tab instead of gliding there.
  if (switchAfterStart) SwitchTab(initTabIndex, true);
}

void TabPanel::SwitchTab(int32_t index, bool force) {
  if (dontReselectCurrent && index == oldSwitchTab) return;
  currentIndex = oldSwitchTab = index;
  // Or a press on the tab that was pressed last would still count as choosing the active one.
  currentSelect = nullptr;
  isInvokeSwitchAfterAnimation = false;
  if (selector) selector->sceneObject->Show();
  if (selector && force) {
    Canvas::ForceUpdate();
    // An unlimited step lands on the target at once; the layout is updated first so that the
    // target is where the tab will be drawn.
    MoveSelector(kInfinity);
  }
  OnSwitchTab.Invoke(index);
  UpdateSizeIfNeed();
}

void TabPanel::SwitchTab(Handle<SceneObject> tab, bool force) {
  switchAfterStart = false;
  const int index = Tabs().FindIndex([&](const auto& rect) { return rect && rect->sceneObject == tab; });
  // An object that is not a tab raises no signal.
  if (index < 0) return UpdateSizeIfNeed();
  if (dontReselectCurrent && currentSelect == tab) return;
  SwitchTab(index, force);
  // Set after the switch by index, because that one clears it.
  currentSelect = tab;
  OnSwitchIfTabTranform.Invoke(tab);
}

void TabPanel::SwitchTabNext() {
  // Comes round at the end: with 4 tabs, from 3 the next is (3 + 1) % 4 = 0. Going by the object
  // also raises OnSwitchIfTabTranform.
  if (!Tabs().empty()) SwitchTab(Tabs()[(currentIndex + 1) % Tabs().Count()]->sceneObject);
}

void TabPanel::DisableAllTabs() {
  currentSelect = nullptr;
  // Lets the same tab be chosen again even with dontReselectCurrent. currentIndex is kept, so
  // SwitchTabNext goes on from there.
  oldSwitchTab = kNoTab;
  if (selector) selector->sceneObject->Hide();
  OnDisableAllTabs.Invoke();
}

void TabPanel::UpdateSizeIfNeed() {
  if (!selector || Tabs().empty() || !autoResizeSelectorToTab) return;
  selector->SetSize(Tabs().First()->GetSize() + offsetResize);
}

void TabPanel::OnUpdate() {
  constexpr float kArrivalDistance = 10;
  if (!selector || !Tabs().HasIndex(currentIndex)) return;
  UpdateSizeIfNeed();
  // Scaling by the frame time keeps the speed steady: at 600 a second, a frame of 0.02 seconds
  // allows a step of 12.
  MoveSelector(speedAnimationMoveTab * Time::Delta());

  const Vector3 target = Tabs()[currentIndex]->sceneObject->GetPosition();
  if (glm::distance(selector->sceneObject->GetPosition(), target) >= kArrivalDistance) return;
  // The flag stays set until the next switch clears it, so a marker at rest does not raise the
  // signal each frame.
  if (!std::exchange(isInvokeSwitchAfterAnimation, true)) OnSwitchTabAfterAnimation.Invoke(int32_t{currentIndex});
}

void TabPanel::MoveSelector(float maxStep) {
  const Vector3 position = selector->sceneObject->GetPosition();
  const Vector3 target = Tabs()[currentIndex]->sceneObject->GetPosition();
  if (position != target) selector->sceneObject->SetPosition(MoveTowards(position, target, maxStep));
}

}  // namespace tarvil::ui
