#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/canvas/rect_transform.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::ui {

/// A row of a `TableUI`. What its colours and its selection look like is up to the bindings of its template.
class TableItemUI : public Component {
 public:
  SignalColor onBackgroundColorChange;
  SignalBool onSelectChange;
  SignalColor onForegroundColorChange;
  SignalBool onInverseSelectChange;

  void SetBackgroundColor(Color color) { onBackgroundColorChange.Invoke(color); }
  void SetForegroundColor(Color color) { onForegroundColorChange.Invoke(color); }
  void SetOnSelect(bool isSelected) { onSelectChange.Invoke(isSelected); }
  void SetOnInvenseSelect(bool isNotSelected) { onInverseSelectChange.Invoke(isNotSelected); }
  Handle<RectTransform> GetRectTransform() const { return RectTransform::Of(sceneObject); }
};

/// A vertical list of rows from the `PoolSystem`, one of which can be pinned: while that one is scrolled out of view it
/// shows in a strip at the top or bottom, and a copy keeps its place.
///
/// To fill it, call `ClearTable`, `AddItem` for each row, then `SetFixedItem`.
class TableUI : public Component {
 public:
  enum class FixedItemPosition : int32_t { Undefined, Center, Top, Bottom };
  static constexpr int32_t kNoItem = -1;

  Handle<SceneObject> itemsRoot;
  bool createSeparators = false;
  Handle<SceneObject> separatorTemplate;
  Handle<RectTransform> viewRect;
  Handle<SceneObject> topRoot;
  Handle<SceneObject> bottomRoot;
  UniEventBool onListEmpty;

  /// Without a separator.
  void AddItem(const Handle<TableItemUI>& item);
  /// With separators around each, if the table has them.
  void AddItems(const List<Handle<TableItemUI>>& rows);
  void CreateSeparator();
  List<Handle<TableItemUI>> Items() const { return items; }

  /// An index without a row pins nothing.
  void SetFixedItem(int32_t index);
  /// Bound to the scrolling of the view.
  void UpdateFixedItemView();
  FixedItemPosition GetFixedItemPosition() const { return fixedItemPosition; }

  /// Returns every row and separator to the pool.
  void ClearTable();
  /// Leaves a row that is in a strip there.
  void ClearFixedRow();

  static void RemoveAllChildren(const Handle<SceneObject>& root);
  /// From the upper right corner of `to` to that of `from`, for rectangles that pivot on their centres.
  static Vector2 RelativeToRectTransform(const RectTransform& from, const RectTransform& to);

 private:
  void OnCreate() override { onListEmpty.Invoke(items.empty()); }
  FixedItemPosition Locate(const RectTransform& place) const;

  List<Handle<TableItemUI>> items = List<Handle<TableItemUI>>::Empty();
  FixedItemPosition fixedItemPosition = FixedItemPosition::Undefined;
  Handle<TableItemUI> fixedItemDummy;
  int32_t fixedItemIndex = kNoItem;
};

}  // namespace tarvil::ui
