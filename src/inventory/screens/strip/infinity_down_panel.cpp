/*
 * Fills the bottom strip and picks its scroller: the plain one when all entries fit the canvas,
 * the wrapping one when they do not. SetInfo measures, switches, copies the panel's settings into
 * the chosen scroller and has it build the entries. Focus and paging calls then go to that
 * scroller, and presses come back through PressItem to whichever listener is set at that moment.
 */
#include "inventory/screens/strip/infinity_down_panel.h"

#include "engine/base/core/log.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout_element.h"

namespace tarvil::inventory {

TARVIL_REFLECT(InfinityDownPanel, Component) {
  TARVIL_FIELDS(templateDefault, templateCamouflage, smartItem, infinityScroller, inventoryDefaultScroller, canvasRect);
  TARVIL_METHODS(OnSetNextItem, OnSetPreviousItem);
}

Task<> InfinityDownPanel::SetInfo(List<InventoryAdditionItem> entries, String focusName, bool force, StripLabel label) {
  // Layout is brought up to date first, because the canvas width is read below.
  Canvas::ForceUpdate();
  const float needed =
      WidthItem(currentTemplate) * static_cast<float>(entries.Count()) + (IsSmart ? WidthItem(smartItem) : 0);
  // Eight entries of 200 and a smart one of 150 need 1750, so a canvas of 1600 wraps and one of
  // 1750 does not.
  const bool isInfinity = needed > canvasRect->GetWidth();
  SwitchScroller(isInfinity);

  // Twice over, so that no gap shows where the row wraps.
  List<InventoryAdditionItem> shown = entries.Copy();
  if (isInfinity) shown.AddRange(entries);
  // Template and smart flag must be set before SetInfo, which builds the entries from them.
  inventoryScrollerBase->CurrentTemplate = currentTemplate;
  inventoryScrollerBase->IsSmartInsert = IsSmart;
  co_await inventoryScrollerBase->SetInfo(shown, focusName, force, label);
}

void InfinityDownPanel::SwitchScroller(bool isInfinity) {
  inventoryScrollerBase = inventoryDefaultScroller;
  if (isInfinity) inventoryScrollerBase = infinityScroller;
  inventoryScrollerBase->OnPressItem = {this, &InfinityDownPanel::PressItem};
  inventoryScrollerBase->SmartTemplate = smartItem;
  inventoryDefaultScroller->sceneObject->SetActive(!isInfinity);
  infinityScroller->sceneObject->SetActive(isInfinity);
}

float InfinityDownPanel::WidthItem(const StripEntry& original) {
  if (const auto element = original->GetComponent<LayoutElement>()) return element->GetPreferredWidth();
  Log::Error("Dont find LayoutElement");
  // Such entries count as having no width, which favours the plain scroller.
  return 0;
}

void InfinityDownPanel::SetFocusTo(const String& name, bool isForce) {
  if (inventoryScrollerBase) inventoryScrollerBase->SetFocusTo(name, isForce);
}

void InfinityDownPanel::UpdateFocus(const String& name) {
  if (inventoryScrollerBase) inventoryScrollerBase->UpdateFocus(name);
}

void InfinityDownPanel::OnSetNextItem() {
  if (inventoryScrollerBase) inventoryScrollerBase->OnSetNextItem();
}

void InfinityDownPanel::OnSetPreviousItem() {
  if (inventoryScrollerBase) inventoryScrollerBase->OnSetPreviousItem();
}

void InfinityDownPanel::SwitchFrontImage(bool isShown) {
  if (inventoryScrollerBase) inventoryScrollerBase->SwitchFrontImage(isShown);
}

// Call it only after a fill, as the scroller is not tested. Beyond half the row, the way round the
// end is shorter: of 10 items with the focus at 8, entry 1 lies below 8 - 5 = 3 and counts as
// forward, while from 1 to 8 is past 1 + 5 = 6 and goes back.
bool InfinityDownPanel::IsLeftButton(const StripEntry& entry) const {
  const List<StripEntry>& items = inventoryScrollerBase->items;
  const int focused = items.IndexOf(inventoryScrollerBase->focus);
  const int pressed = items.IndexOf(entry);
  const int half = items.Count() / 2;
  return pressed > focused ? pressed <= focused + half : pressed < focused - half;
}

List<InventoryAdditionItem> EntriesOf(const List<String>& names, const Handle<ImagesCollection>& images) {
  return names.Select([&](const String& name) {
    InventoryAdditionItem entry{.nameItem = name};
    if (images) Guarded([&] { entry.icon = images->GetImage(name); });
    return entry;
  });
}

}  // namespace tarvil::inventory
