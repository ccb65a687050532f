/*
 * Builds the strip's entries and keeps one of them focused, in a plain and a wrapping form.
 * Rebuild replaces all entries; focusing by name then clicks the entry's button, so a focus set by
 * code takes the path of a player's press. The plain scroller slides its selector to the focus in
 * OnUpdate, while the wrapping one leaves movement to its tab selector and scroll components.
 */
#include "inventory/screens/strip/inventory_scrollers.h"

#include "core/common/extensions.h"
#include "engine/async/waits.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "ui/widgets/switchers.h"

namespace tarvil::inventory {

TARVIL_REFLECT(InfinityPanelItem, Component) { TARVIL_FIELDS(label, image); }
TARVIL_REFLECT(InventoryScrollerBase, Component) { TARVIL_FIELDS(rootItems, frontImage); }
TARVIL_REFLECT(InventoryDefaultScroller, InventoryScrollerBase) {
  TARVIL_FIELDS(selector, speedAnimationMoveTab, selectColor, unselectColor);
}
TARVIL_REFLECT(InfinityScroller, InventoryScrollerBase) { TARVIL_FIELDS(infinityTabSelector, infiniteScroll); }

void InfinityPanelItem::OnCreate() {
  if (const auto button = GetComponent<Button>()) button->onClick.Subscribe(this, [this] { OnPressItem(this); });
}

void InfinityPanelItem::SetInfo(const String& key, const Ref<Sprite>& sprite) {
  itemInfo = key;
  if (image) image->SetSprite(sprite);
}

void InfinityPanelItem::SetLabelText(const String& text) {
  if (label) label->SetText(text);
}

void InfinityPanelItem::SetFocusThis() {
  if (const auto button = GetComponent<Button>()) button->onClick.Invoke();
}

void InventoryScrollerBase::SwitchFrontImage(bool isShown) {
  if (frontImage) frontImage->sceneObject->SetActive(isShown);
}

void InventoryScrollerBase::Rebuild(const List<InventoryAdditionItem>& entries, const StripLabel& label) {
  SwitchFrontImage(true);
  Extensions::DestroyAllChildren(rootItems, true);
  items = List<StripEntry>::Empty();
  for (const auto& [name, icon] : entries) {
    const StripEntry entry = AddEntry(CurrentTemplate, name);
    entry->SetInfo(name, icon);
    if (label) entry->SetLabelText(label(name));
  }
  // Goes last and gets neither picture nor label from here; its fixed name is what marks it.
  if (IsSmartInsert) AddEntry(SmartTemplate, kSmartEntry);
}

StripEntry InventoryScrollerBase::AddEntry(const StripEntry& original, const String& name) {
  const StripEntry entry = Extensions::CreateInstance(original, rootItems);
  entry->sceneObject->name = entry->itemInfo = name;
  return items.Add(entry);
}

StripEntry InventoryScrollerBase::FindEntry(const String& name) const {
  // Callers may read the entry's position right away, so the layout must be current. In a row that
  // is shown twice, the search below finds the first copy.
  Canvas::ForceUpdate();
  return items.Find([&](const StripEntry& entry) { return entry->itemInfo == name; });
}

Task<> InventoryDefaultScroller::SetInfo(List<InventoryAdditionItem> entries, String focusName, bool force,
                                         StripLabel label) {
  Rebuild(entries, label);
  // Entries are new after each Rebuild, so the callback has to be set again.
  for (const StripEntry& entry : items) entry->OnPressItem = {this, &InventoryDefaultScroller::PressItem};
  // Stays hidden without a focus name, until the first press shows it.
  selector->Hide();
  if (!focusName.empty()) SetFocusTo(focusName, force);
  co_return;
}

void InventoryDefaultScroller::SetFocusTo(const String& name, bool isForce) {
  const StripEntry entry = FindEntry(name);
  if (!entry) return;
  entry->SetFocusThis();
  focus = entry;
  // The click has run the listener by now, so the entry is tested again before its object is read.
  if (!isForce || !focus) return;
  selector->SetPosition(focus->sceneObject->GetPosition());
  // With the selector already on the entry, this call paints it at once instead of at the next
  // update.
  OnUpdate();
}

void InventoryDefaultScroller::PressItem(const StripEntry& entry) {
  focus = entry;
  // Lets OnUpdate paint the new focus once the selector gets there.
  isInvokeSwitchAfterAnimation = false;
  selector->Show();
  UnselectAll();
  OnPressItem(entry);
}

void InventoryDefaultScroller::OnUpdate() {
  constexpr float kArrivalDistance = 10;
  if (!focus) return;
  const Vector3 target = focus->sceneObject->GetPosition();
  const Vector3 position = selector->GetPosition();
  if (position != target) selector->SetPosition(MoveTowards(position, target, speedAnimationMoveTab * Time::Delta()));

  // Colours change once per press, at a distance below 10: at 12 it waits, at 8 it paints, and the
  // selector slides the rest of the way in later frames.
  if (isInvokeSwitchAfterAnimation || glm::distance(selector->GetPosition(), target) >= kArrivalDistance) return;
  isInvokeSwitchAfterAnimation = true;
  UnselectAll();
  if (const auto colors = focus->GetComponent<ui::SwitchColors>()) colors->SetColor(selectColor);
}

void InventoryDefaultScroller::UnselectAll() const {
  for (const auto& colors : rootItems->GetComponentsInChildren<ui::SwitchColors>()) colors->SetColor(unselectColor);
}

Task<> InfinityScroller::SetInfo(List<InventoryAdditionItem> entries, String focusName, bool force, StripLabel label) {
  // Restarting cancels the fill before this one, which then stops after its wait and leaves the
  // new entries alone.
  const CancellationToken fill = latestFill.Restart();
  infinityTabSelector->OnPressButton = {this, &InfinityScroller::OnPressButtonItem};
  Rebuild(entries, label);
  infiniteScroll->Init();
  co_await NextFrame();
  // Another view has filled the strip meanwhile.
  if (fill.IsCancelled()) co_return;
  infiniteScroll->Init();
  infinityTabSelector->Init();
  if (!focusName.empty()) SetFocusTo(focusName, force);
}

void InfinityScroller::SetFocusTo(const String& name, bool isForce) {
  const StripEntry entry = FindEntry(name);
  if (!entry) return;
  entry->SetFocusThis();
  if (isForce && entry) infinityTabSelector->SetForce(entry->sceneObject);
  focus = entry;
}

void InfinityScroller::OnPressButtonItem(const Handle<SceneObject>& object) {
  const StripEntry entry = object->GetComponent<InfinityPanelItem>();
  // The listener may ask on which side of the old focus the press was.
  OnPressItem(entry);
  focus = entry;
}

void InfinityScroller::UpdateFocus(const String& name) {
  // Moves the focus without a click, so nothing is passed to the listener or the tab selector.
  if (const StripEntry entry = FindEntry(name)) focus = entry;
}

void InfinityScroller::OnSetNextItem() {
  if (focus) SetFocusTo(Extensions::GetPreviousElement(items, focus)->itemInfo, false);
}

void InfinityScroller::OnSetPreviousItem() {
  // The neighbour is focused by name: with 3 names shown twice, index 2 leads to index 3, whose
  // name is found again at 0, so the focus lands in the first copy.
  if (focus) SetFocusTo(Extensions::GetNextElement(items, focus)->itemInfo, false);
}

}  // namespace tarvil::inventory
