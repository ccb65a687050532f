#include "ui/lists/table_ui.h"

#include "core/pools/pool_system.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas/canvas.h"

namespace tarvil::ui {

TARVIL_REFLECT(TableItemUI, Component) {
  TARVIL_FIELDS(onBackgroundColorChange, onSelectChange, onForegroundColorChange, onInverseSelectChange);
  TARVIL_PROPERTIES(BackgroundColor, ForegroundColor, OnSelect, OnInvenseSelect);
}

TARVIL_REFLECT(TableUI, Component) {
  TARVIL_FIELDS(itemsRoot, createSeparators, separatorTemplate, viewRect, topRoot, bottomRoot, onListEmpty);
  TARVIL_METHODS(SetFixedItem, UpdateFixedItemView, ClearTable, ClearFixedRow, CreateSeparator);
}

void TableUI::AddItem(const Handle<TableItemUI>& item) {
  if (item->sceneObject->GetParent() != itemsRoot) item->sceneObject->SetParent(itemsRoot);
  items.Add(item);
  if (items.Count() == 1) onListEmpty.Invoke(false);
}

void TableUI::AddItems(const List<Handle<TableItemUI>>& rows) {
  onListEmpty.Invoke(rows.empty());
  if (!rows.empty()) CreateSeparator();
  for (const Handle<TableItemUI>& row : rows) {
    if (row->sceneObject->GetParent() != itemsRoot) row->sceneObject->SetParent(itemsRoot);
    row->sceneObject->SetAsLastSibling();
    items.Add(row);
    CreateSeparator();
  }
}

void TableUI::CreateSeparator() {
  if (createSeparators) PoolSystem::Instantiate(separatorTemplate, itemsRoot);
}

void TableUI::SetFixedItem(int32_t index) {
  ClearFixedRow();
  fixedItemIndex = index;
  if (items.HasIndex(index)) {
    fixedItemDummy = Instantiate(items[index], itemsRoot);
    fixedItemDummy->sceneObject->SetSiblingIndex(items[index]->sceneObject->GetSiblingIndex());
  }
  Canvas::ForceUpdate();
  UpdateFixedItemView();
}

void TableUI::UpdateFixedItemView() {
  if (!items.HasIndex(fixedItemIndex) || !fixedItemDummy) return;
  const Handle<SceneObject> row = items[fixedItemIndex]->sceneObject;
  const Handle<SceneObject> copy = fixedItemDummy->sceneObject;
  // The layout passes over the copy while it is hidden.
  const FixedItemPosition position = Locate(*RectTransform::Of(copy->IsActiveSelf() ? copy : row));
  if (position == fixedItemPosition) return;

  fixedItemPosition = position;
  copy->SetActive(position != FixedItemPosition::Center);
  if (position == FixedItemPosition::Center) {
    row->SetParent(itemsRoot);
    row->SetSiblingIndex(copy->GetSiblingIndex());
  } else {
    row->SetParent(position == FixedItemPosition::Top ? topRoot : bottomRoot);
  }
}

TableUI::FixedItemPosition TableUI::Locate(const RectTransform& place) const {
  // Keeps a row that lies exactly on an edge from going back and forth with rounding.
  constexpr float kSlack = 0.01f;
  const float top = RelativeToRectTransform(place, *viewRect).y;
  if (top < place.GetHeight() - viewRect->GetHeight() - kSlack) return FixedItemPosition::Bottom;
  return top > kSlack ? FixedItemPosition::Top : FixedItemPosition::Center;
}

Vector2 TableUI::RelativeToRectTransform(const RectTransform& from, const RectTransform& to) {
  return to.ScreenToLocal(from.sceneObject->GetPosition()) + from.GetSize() * from.GetPivot() -
         to.GetSize() * to.GetPivot();
}

void TableUI::ClearTable() {
  ClearFixedRow();
  for (const auto& root : {itemsRoot, topRoot, bottomRoot}) RemoveAllChildren(root);
  items.Clear();
  onListEmpty.Invoke(true);
}

void TableUI::ClearFixedRow() {
  fixedItemPosition = FixedItemPosition::Undefined;
  fixedItemIndex = kNoItem;
  const Handle<TableItemUI> copy = std::exchange(fixedItemDummy, nullptr);
  if (!copy) return;
  copy->sceneObject->Hide();
  PoolSystem::Return(copy->sceneObject, false);
}

void TableUI::RemoveAllChildren(const Handle<SceneObject>& root) { PoolSystem::ReturnAllChildren(root, false); }

}  // namespace tarvil::ui
