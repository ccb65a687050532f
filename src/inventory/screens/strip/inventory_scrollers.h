#pragma once

#include <functional>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/scrolling/looping_scroll.h"
#include "engine/ui/text/text.h"
#include "ui/tabs/tab_selector.h"

namespace tarvil::inventory {

/// What a strip shows for one item, component, camouflage or addition.
struct InventoryAdditionItem {
  String nameItem;
  Ref<Sprite> icon;
};

/// One entry of a strip, on the screen.
class InfinityPanelItem : public Component {
 public:
  void SetInfo(const String& key, const Ref<Sprite>& sprite);
  void SetLabelText(const String& text);
  /// Does what a press does.
  void SetFocusThis();

  Handle<Text> label;
  Handle<Image> image;
  String itemInfo;
  Callback<Handle<InfinityPanelItem>> OnPressItem;

 private:
  void OnCreate() override;
};

using StripEntry = Handle<InfinityPanelItem>;
/// Gives an entry's caption for its name.
using StripLabel = std::function<String(const String&)>;

/// A row of entries of which one is in focus. Focusing by name is reported like a press.
class InventoryScrollerBase : public Component {
 public:
  static constexpr const char* kSmartEntry = "Smart";

  virtual Task<> SetInfo(List<InventoryAdditionItem> entries, String focusName, bool force, StripLabel label) = 0;
  virtual void SetFocusTo(const String& name, bool isForce) = 0;
  /// Without a press.
  virtual void UpdateFocus(const String& /*name*/) {}
  virtual void OnSetNextItem() {}
  virtual void OnSetPreviousItem() {}
  void SwitchFrontImage(bool isShown);

  Handle<SceneObject> rootItems;
  Handle<Image> frontImage;

  Callback<StripEntry> OnPressItem;
  StripEntry focus;
  List<StripEntry> items;
  StripEntry CurrentTemplate;
  StripEntry SmartTemplate;
  bool IsSmartInsert = false;

 protected:
  void Rebuild(const List<InventoryAdditionItem>& entries, const StripLabel& label);
  /// The first of that name, laid out.
  StripEntry FindEntry(const String& name) const;

 private:
  StripEntry AddEntry(const StripEntry& original, const String& name);
};

/// For entries that all fit: a frame glides to the one in focus.
class InventoryDefaultScroller : public InventoryScrollerBase {
 public:
  Task<> SetInfo(List<InventoryAdditionItem> entries, String focusName, bool force, StripLabel label) override;
  void SetFocusTo(const String& name, bool isForce) override;

  Handle<SceneObject> selector;
  /// Window pixels a second.
  float speedAnimationMoveTab = 10;
  Color selectColor;
  Color unselectColor;

 private:
  void OnUpdate() override;
  void PressItem(const StripEntry& entry);
  void UnselectAll() const;

  bool isInvokeSwitchAfterAnimation = false;
};

/// For more entries than fit: the row is endless, and the one in focus comes to the middle.
class InfinityScroller : public InventoryScrollerBase {
 public:
  Task<> SetInfo(List<InventoryAdditionItem> entries, String focusName, bool force, StripLabel label) override;
  void SetFocusTo(const String& name, bool isForce) override;
  void UpdateFocus(const String& name) override;
  /// To the entry before the focused one: the row moves on, to the right.
  void OnSetNextItem() override;
  void OnSetPreviousItem() override;

  Handle<ui::InfinityTabSelector> infinityTabSelector;
  Handle<LoopingScroll> infiniteScroll;

 private:
  void OnDisable() override { latestFill.Cancel(); }
  void OnPressButtonItem(const Handle<SceneObject>& object);

  CancellationSource latestFill;
};

}  // namespace tarvil::inventory
