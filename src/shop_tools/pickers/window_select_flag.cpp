/*
 * Rebuilds a grid of flags on each opening and hands the chosen name and sprite to the opener's
 * callback on save. `selectFlagName` and `selectFlagSprite` hold the choice: `SetFocusFlag` sets
 * them without touching the grid, `SetFocusToItem` when an item is pressed or matches the
 * remembered name during a rebuild. `OnUpdate` only moves the selector frame after the current
 * item.
 */
#include "shop_tools/pickers/window_select_flag.h"

#include "content/cache/resources_service.h"
#include "core/common/extensions.h"
#include "engine/async/time.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(FlagItem, Component) {
  TARVIL_FIELDS(flagImage, frameSelect, frameUnselect);
  TARVIL_METHODS(OnPressMy);
}

TARVIL_REFLECT(WindowSelectFlag, Component) {
  TARVIL_FIELDS(flagItemTemplate, rootItems, selectorRect, speedMoveSelectRect, waitIndicator, windowShowHideAnimation);
  TARVIL_METHODS(OnPressSaveFlag, SetFocusFlag);
}

void FlagItem::SetInfo(Ref<Sprite> sprite, String name) {
  flagImage->SetSprite(std::move(sprite));
  nameFlag = std::move(name);
}

void FlagItem::ShowFrame(bool isSelected) {
  frameSelect->SetActive(isSelected);
  frameUnselect->SetActive(!isSelected);
}

Task<> WindowSelectFlag::CreateWindow(OnChosen onEndSelectFlag) {
  waitIndicator->Show(0, 0, true);
  // Hides the indicator on every way out, also when loading throws.
  const ScopeGuard unblock([indicator = waitIndicator] {
    if (indicator) indicator->Hide();
  });
  const auto flags = co_await content::ResourcesService::Get().GetFlagImagesAsync();
  // Clearing comes after the wait, and nothing is awaited between it and the refill. Two
  // overlapping calls therefore replace each other's items instead of adding the same flags twice.
  ClearItems();
  if (flags) {
    OnEndSelectFlag = std::move(onEndSelectFlag);
    for (const auto& flag : flags->GetAllImages()) {
      if (!flag->hidden) AddItem(flag->name, flag->sprite);
    }
  } else {
    Log::Info("Dont load flag sprites");
  }
  windowShowHideAnimation->ShowWindow();
}

Task<> WindowSelectFlag::SetFocusFlag(String flagName) {
  selectFlagName = flagName;
  const Ref<Sprite> sprite = co_await content::ResourcesService::Get().GetFlagSpriteAsync(flagName);
  // The choice may have changed during the wait. If A is requested and then B, a late picture of A
  // fails this test and does not end up beside B's name.
  if (selectFlagName == flagName) selectFlagSprite = sprite;
}

void WindowSelectFlag::SetFocusToItem(const Handle<FlagItem>& chosen) {
  for (const auto& item : listFlagItems) item->Unselect();
  selectFlagName = chosen->nameFlag;
  selectFlagSprite = chosen->flagImage->GetSprite();
  currentSelectFlagItem = chosen;
  chosen->OnSelect();
}

void WindowSelectFlag::OnPressSaveFlag() {
  windowShowHideAnimation->HideWindow();
  OnEndSelectFlag(selectFlagName, selectFlagSprite);
}

void WindowSelectFlag::OnUpdate() {
  if (!currentSelectFlagItem) return;
  // The cap keeps a long frame from overshooting: at speed 10, a frame of 0.02 seconds covers a
  // fifth of the remaining way, while one of 0.2 seconds would give 2 and is cut to 1, which lands
  // on the item.
  const float share = std::min(Time::Delta() * speedMoveSelectRect, 1.0f);
  selectorRect->SetLocalPosition(
      Lerp(selectorRect->GetLocalPosition(), currentSelectFlagItem->sceneObject->GetLocalPosition(), share));
}

void WindowSelectFlag::ClearItems() {
  for (const auto& item : listFlagItems) item->sceneObject->DestroyNow();
  listFlagItems.Clear();
}

void WindowSelectFlag::AddItem(const String& name, const Ref<Sprite>& sprite) {
  const auto item = listFlagItems.Add(Extensions::CreateInstance(flagItemTemplate, rootItems));
  item->sceneObject->name = name;
  item->SetInfo(sprite, name);
  item->OnPressItem = {this, &WindowSelectFlag::SetFocusToItem};
  item->Unselect();
  // Comes last because `SetFocusToItem` reads the name and sprite from the item, and an `Unselect`
  // after it would remove the mark.
  if (name == selectFlagName) SetFocusToItem(item);
}

}  // namespace tarvil::shop_tools
