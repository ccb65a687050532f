/*
 * Fills a looping strip with one item for each offered picture and keeps track of the selected
 * one. A build clears the old items, adds the new ones a frame later, and after one more frame
 * starts the scroll and the tab selector and asks for the first focus. The selector's callback is
 * `OnPressButtonItem`, which alone sets `SelectItem` and `currentSelectImageName`. Stepping to the
 * next or previous item goes through the selector, while `SetFocus` calls that handler directly.
 */
#include "shop_tools/pickers/scroller_infinity_select.h"

#include "core/common/extensions.h"
#include "engine/async/waits.h"
#include "engine/base/core/log.h"

namespace tarvil::shop_tools {

TARVIL_RECORD(ScrollerInfinitySelectItem, Component, image, imageFlameSelectRect, imageFlameUnselectRect,
              imageSelectToggle, rootItem, selectScale, speedScale, unselectScale, OnSelect)

TARVIL_REFLECT(ScrollerInfinitySelect, Component) {
  TARVIL_FIELDS(infiniteScroll, infinityTabSelector, templateItem, rootItems, waitIndicator);
  TARVIL_METHODS(SetFocus, OnScrollNextItem, OnScrollPreviousItem);
}

void ScrollerInfinitySelectItem::SetInfo(String name, Ref<Sprite> sprite) {
  imageNameSelect = std::move(name);
  imageSprite = std::move(sprite);
}

void ScrollerInfinitySelectItem::OnUpdate() {
  const float scale = rootItem->GetLocalScale().x;
  const float step = Time::Delta() * speedScale;
  // Moves at a constant rate and stops exactly at the goal: with the default values, growing from
  // 0.9 to 1 at 0.01 a second takes ten seconds.
  const float next =
      imageSelectToggle->IsOn() ? std::min(scale + step, selectScale) : std::max(scale - step, unselectScale);
  if (next != scale) UpdateScale(next);
}

void ScrollerInfinitySelectItem::SetSelected(bool isSelected, bool isForced) {
  imageSelectToggle->SetOn(isSelected);
  OnSelect.Invoke(isSelected);
  imageFlameSelectRect->SetActive(isSelected);
  imageFlameUnselectRect->SetActive(!isSelected);
  // Without `isForced` the size is left to `OnUpdate`, which reads the toggle set above and works
  // towards it over the next frames.
  if (isForced) UpdateScale(isSelected ? selectScale : unselectScale);
}

Task<> ScrollerInfinitySelect::ShowWindow(String currentName, Handle<ImagesCollection> collection,
                                          List<String> allowedNames) {
  sceneObject->Show();
  imageCollection = std::move(collection);
  return CreateItems(std::move(currentName), std::move(allowedNames));
}

Task<> ScrollerInfinitySelect::CreateItems(String currentName, List<String> allowedNames) {
  // Each build restarts the source, so a build that is still waiting when a newer one begins is
  // cancelled and does not add its items to the newer one's.
  const CancellationToken build = latestBuild.Restart();
  if (waitIndicator) waitIndicator->Show(0, 0, true);
  // Runs on every way out, the early return included. A cancelled build leaves the indicator
  // alone, because the newer build has shown it again and hides it when it ends.
  const ScopeGuard unblock([indicator = waitIndicator, build] {
    if (indicator && !build.IsCancelled()) indicator->Hide();
  });

  ClearItems();
  co_await NextFrame(build);
  if (!imageCollection) co_return Log::Error("Dont load avatars.");
  AddItems(allowedNames);
  co_await NextFrame(build);

  StartScrolling();
  FocusFirstOr(currentName);
}

void ScrollerInfinitySelect::OnPressButtonItem(const Handle<SceneObject>& pressed) {
  // Unselects all items, not just the last selected one, and shrinks them at once; the pressed one
  // then grows gradually. Pressing the selected item again therefore restarts its growth, and its
  // `OnSelect` reports false and then true.
  for (const auto& item : listItems) item->OnUnselectThis(true);
  SelectItem = pressed->GetComponent<ScrollerInfinitySelectItem>();
  SelectItem->OnSelectThis(false);
  currentSelectImageName = SelectItem->imageNameSelect;
}

void ScrollerInfinitySelect::SetFocus(const String& imageName) {
  const auto named = listItems.Find([&](const auto& item) { return item->imageNameSelect == imageName; });
  // An unknown name leaves the present selection as it is.
  if (named) OnPressButtonItem(named->sceneObject);
}

void ScrollerInfinitySelect::OnScrollNextItem() {
  if (SelectItem) infinityTabSelector->OnPressTabType(Extensions::GetNextElement(listItems, SelectItem)->sceneObject);
}

void ScrollerInfinitySelect::OnScrollPreviousItem() {
  if (!SelectItem) return;
  infinityTabSelector->OnPressTabType(Extensions::GetPreviousElement(listItems, SelectItem)->sceneObject);
}

void ScrollerInfinitySelect::ClearItems() {
  Extensions::DestroyAllChildren(rootItems);
  listItems.Clear();
  // The next and previous steps test this, so they do nothing between clearing and the next
  // selection.
  SelectItem = nullptr;
  currentSelectImageName = nullptr;
}

Handle<ScrollerInfinitySelectItem> ScrollerInfinitySelect::AddItem(const String& name) {
  const auto item = listItems.Add(Extensions::CreateInstance(templateItem, rootItems));
  item->sceneObject->name = name;
  item->OnUnselectThis(true);
  return item;
}

void ScrollerInfinitySelect::StartScrolling() {
  infiniteScroll->Init();
  infinityTabSelector->Init();
  // Must be in place before `FocusFirstOr`, which sets no selection itself and only addresses the
  // selector.
  infinityTabSelector->OnPressButton = {this, &ScrollerInfinitySelect::OnPressButtonItem};
}

void ScrollerInfinitySelect::AddItems(const List<String>& allowedNames) {
  const auto add = [this](const String& name, const Ref<Sprite>& sprite) {
    const auto item = AddItem(name);
    item->SetInfo(name, sprite);
    item->ShowSprite();
  };
  if (allowedNames.IsNull()) {
    for (const auto& image : imageCollection->GetAllImages()) {
      if (!image->hidden) add(image->name, image->sprite);
    }
  }
  for (const String& name : allowedNames) {
    // Names without a picture in the collection are skipped. The item takes the sprite's own name,
    // and that is what later searches compare with.
    if (const Ref<Sprite> sprite = imageCollection->GetImage(name)) add(sprite->name, sprite);
  }
}

void ScrollerInfinitySelect::FocusFirstOr(const String& imageName) {
  if (listItems.empty()) return;
  const auto named = listItems.Where([&](const auto& item) { return item->imageNameSelect == imageName; });
  // If several items carry the name, the last one gets the focus.
  infinityTabSelector->OnPressTabType((named.empty() ? listItems.First() : named.Last())->sceneObject);
}

}  // namespace tarvil::shop_tools
