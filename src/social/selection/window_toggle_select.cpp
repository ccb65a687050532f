/*
 * Fills a modal window with toggles, keeps at most one of them on after a press, and reports the
 * chosen item's key. The toggles themselves hold the choice: `PressSelect` looks for the one that
 * is on, and no separate selection is stored.
 */
#include "social/selection/window_toggle_select.h"

#include "core/common/extensions.h"
#include "engine/async/waits.h"

namespace tarvil::social {

TARVIL_REFLECT(WindowToggleScrollerItem, Component) {
  TARVIL_FIELDS(imageToggle, toggle, labelName);
  TARVIL_METHODS(PressMy);
}

TARVIL_REFLECT(WindowToggleSelect, Component) {
  TARVIL_FIELDS(modalWindow, rootContent, itemTemplate, headerText);
  TARVIL_METHODS(PressSelect, PressClose);
}

void WindowToggleScrollerItem::SetInfo(const WindowToggleItemData& data) {
  ItemData = data;
  UpdateInfo(data);
}

void WindowToggleScrollerItem::UpdateInfo(const WindowToggleItemData& data) {
  imageToggle->SetSprite(data.spriteItem);
  labelName->SetText(data.localizedLabel);
}

// The list and the key are taken by value, because the coroutine still reads them after a caller
// that does not wait has gone on.
Task<> WindowToggleSelect::ShowWindow(List<WindowToggleItemData> items, bool showImages, String focusKey) {
  const CancellationToken fill = latestFill.Restart();
  togglesItems.Clear();
  Extensions::DestroyAllChildren(rootContent);
  co_await modalWindow->ShowAsync();

  for (const WindowToggleItemData& data : items) {
    // Checked before each item, since a newer call may have cleared the list during a wait; going
    // on would mix old items into the new list.
    if (fill.IsCancelled()) co_return;
    const auto item = togglesItems.Add(Extensions::CreateInstance(itemTemplate, rootContent));
    item->sceneObject->name = data.enumName;
    item->SetInfo(data);
    item->ShowImage(showImages);
    item->OnPressMy = {this, &WindowToggleSelect::OnPressToggle};
    // If no item has the focus key, none starts on.
    item->SetOn(data.enumName == focusKey);
    co_await NextFrame();
  }
}

void WindowToggleSelect::OnPressToggle(const Handle<WindowToggleScrollerItem>& pressed) {
  // Pressing the item that is already on leaves it on.
  for (const auto& item : togglesItems) item->SetOn(item == pressed);
}

void WindowToggleSelect::PressSelect() {
  modalWindow->Hide();
  const auto chosen = togglesItems.Find([](const auto& item) { return item->IsOn(); });
  // With nothing on, the window just closes and neither callback runs.
  if (chosen) OnSelect(chosen->ItemData.enumName);
}

void WindowToggleSelect::PressClose() {
  modalWindow->Hide();
  OnClose();
}

}  // namespace tarvil::social
