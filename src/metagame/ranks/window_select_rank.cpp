/*
 * Builds the list of ranks row by row and reports the player's choice through a callback. The
 * window decides on opening whether the rows must be made again, and the scroller creates them in
 * a coroutine that a newer build can stop.
 */
#include "metagame/ranks/window_select_rank.h"

#include "content/cache/resources_service.h"
#include "core/localization/localization.h"
#include "engine/assets/terms.h"
#include "engine/async/waits.h"

namespace tarvil::metagame {

TARVIL_REFLECT(SelectRankScrollerItem, ui::ScrollerItemBase) { TARVIL_FIELDS(rankNameLabel, rankImage, toggleOnImage); }
TARVIL_REFLECT(SelectRankScroller, ui::ScrollerBase<SelectRankScrollerItem>) {}

TARVIL_REFLECT(WindowSelectRank, Component) {
  TARVIL_FIELDS(selectRankScroller, windowAnimation);
  TARVIL_METHODS(HideWindow);
}

void SelectRankScrollerItem::SetInfo(const Ref<ImageName>& picture, int32_t index) {
  rankNameLabel->SetText(Localization::GetRankByIndex(index));
  IndexRank = index;
  rankImage->SetSprite(picture->sprite);
}

void SelectRankScroller::CreateAllRanks(int32_t selectedIndex, bool forceRemake) {
  // Kept rows also keep their marks, so selectedIndex counts only when rows are built.
  if (!forceRemake && !itemsList.empty()) return;
  RemoveOldItems();
  CreateItems(selectedIndex);
}

Task<> SelectRankScroller::CreateItems(int32_t selectedIndex) {
  // Raised before the first wait, so an older build stops at its next loop check. Without it, two
  // builds running together would mix their rows in one list.
  const int build = ++modCount;
  const auto ranks = co_await content::ResourcesService::Get().GetRankImagesAsync();
  if (!ranks) co_return;
  itemTemplate->Hide();
  const auto pictures = ranks->GetAllImages();
  for (int32_t index = 0; index < pictures.Count() && build == modCount; ++index) {
    const auto item = CreateScrollItem();
    item->SetInfo(pictures[index], index);
    index == selectedIndex ? item->On() : item->Off();
    // Pausing after each row spreads the work, so the list grows step by step instead of stalling
    // one frame.
    co_await Delay(Time::kFixedDelta);
  }
}

void SelectRankScroller::ToggleAllOff() {
  for (const auto& item : itemsList) item->Off();
}

void WindowSelectRank::ShowWindow(int32_t selectedIndex, Callback<int32_t> onSelect) {
  sceneObject->Show();
  OnSelectRank = std::move(onSelect);
  // Rank names are written into the rows as they are made, so a new language forces a rebuild. The
  // comparison must come before the current language is stored below, or it would never find a
  // difference.
  selectRankScroller->CreateAllRanks(selectedIndex, oldCurrentLanguage != Terms::Language());
  selectRankScroller->OnPressItemInScroller = {this, &WindowSelectRank::OnPressItemInScroller};
  oldCurrentLanguage = Terms::Language();
  windowAnimation->ShowWindow();
}

void WindowSelectRank::OnPressItemInScroller(const Handle<SelectRankScrollerItem>& item) {
  OnSelectRank(item->IndexRank);
  // Clears all marks before setting the new one, so a single row stays marked.
  selectRankScroller->ToggleAllOff();
  item->On();
}

}  // namespace tarvil::metagame
