#pragma once

#include "core/images/images_collection.h"
#include "inventory/screens/strip/inventory_scrollers.h"

namespace tarvil::inventory {

/// The strip along the bottom of the inventory, which each view fills in turn. The width of the entries decides which
/// of its two scrollers shows them.
class InfinityDownPanel : public Component {
 public:
  /// Set the template, `IsSmart` and `OnPressItem` first.
  Task<> SetInfo(List<InventoryAdditionItem> entries, String focusName, bool force, StripLabel label);
  void SetDefaultTemplateScroller() { currentTemplate = templateDefault; }
  void SetCamouflageTemplateScroller() { currentTemplate = templateCamouflage; }

  // Before the first fill these do nothing.
  void SetFocusTo(const String& name, bool isForce);
  void UpdateFocus(const String& name);
  void OnSetNextItem();
  void OnSetPreviousItem();
  void SwitchFrontImage(bool isShown);

  List<StripEntry> GetAllItems() const { return inventoryScrollerBase ? inventoryScrollerBase->items.Copy() : nullptr; }
  /// Whether the shorter way round from the focus to this entry goes forward.
  bool IsLeftButton(const StripEntry& entry) const;

  StripEntry templateDefault;
  StripEntry templateCamouflage;
  StripEntry smartItem;
  Handle<InfinityScroller> infinityScroller;
  Handle<InventoryDefaultScroller> inventoryDefaultScroller;
  Handle<RectTransform> canvasRect;

  Callback<StripEntry> OnPressItem;
  /// Whether a fill ends with the entry of the smart modules.
  bool IsSmart = false;

 private:
  void SwitchScroller(bool isInfinity);
  void PressItem(const StripEntry& entry) const { OnPressItem(entry); }
  static float WidthItem(const StripEntry& original);

  Handle<InventoryScrollerBase> inventoryScrollerBase;
  StripEntry currentTemplate;
};

/// An entry for each name, with its picture from `images` when there are any.
List<InventoryAdditionItem> EntriesOf(const List<String>& names, const Handle<ImagesCollection>& images);

}  // namespace tarvil::inventory
