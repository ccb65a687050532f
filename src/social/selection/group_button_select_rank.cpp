/*
 * Keeps the index of a rank and draws its name and badge. A press opens the picker with
 * `SelectRank` as its callback, which closes the picker, redraws through `SetRank` and then tells
 * the listeners.
 */
#include "social/selection/group_button_select_rank.h"

#include "content/cache/resources_service.h"

namespace tarvil::social {

TARVIL_REFLECT(GroupButtonSelectRank, Component) {
  TARVIL_FIELDS(windowSelectRank, rankImage, rankName, buttonOpenRank, currentRankIndex, OnEndEditEvent);
  TARVIL_METHODS(SelectRank, SetRank, OnPressThis);
}

void GroupButtonSelectRank::OnCreate() {
  if (!buttonOpenRank) buttonOpenRank = GetComponent<Button>();
  SelectRank(currentRankIndex);
  OnSelectRank(currentRankIndex);
}

void GroupButtonSelectRank::SelectRank(int32_t index) {
  windowSelectRank->HideWindow();
  // Comes before the callbacks, so that a listener that reads `currentRankIndex` finds the new
  // rank.
  SetRank(index);
  OnSelectRank(index);
  OnEndEditEvent.Invoke();
}

void GroupButtonSelectRank::SetRank(int32_t index) {
  currentRankIndex = index;
  rankName->SetText(GetRankNameByIndex(index));
  UpdateImage();
}

void GroupButtonSelectRank::OnPressThis() {
  windowSelectRank->ShowWindow(currentRankIndex, {this, &GroupButtonSelectRank::SelectRank});
}

Task<> GroupButtonSelectRank::UpdateImage() {
  const auto badges = co_await content::ResourcesService::Get().GetRankImagesAsync();
  // The index is read after the wait, so a rank set while the images were loading is the one
  // drawn.
  if (badges) rankImage->SetSprite(badges->GetImageIndex(currentRankIndex));
}

}  // namespace tarvil::social
