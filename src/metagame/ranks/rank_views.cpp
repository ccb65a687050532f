/*
 * Loads rank badges and shows them, beside a progress bar and the window for a required rank. Both
 * badge views put up a default sprite first and number their requests, so a slow load can't
 * replace the badge of a newer one.
 */
#include "metagame/ranks/rank_views.h"

#include "content/cache/resources_service.h"
#include "engine/reflect/reflect.h"

namespace tarvil::metagame {

TARVIL_REFLECT(RankImage, Component) {
  TARVIL_FIELDS(image, spriteDefault);
  TARVIL_PROPERTIES(Rank);
  TARVIL_METHODS(SetRank);
}

TARVIL_REFLECT(RankView, Component) {
  TARVIL_FIELDS(onSpriteChange, defaultSprite, defaultRank, loadDefaultRank);
  TARVIL_METHODS(SetRank);
}

TARVIL_REFLECT(RankProgressView, Component) {
  TARVIL_FIELDS(fill, label);
  TARVIL_METHODS(SetGoal, SetEarned);
}

TARVIL_REFLECT(WindowYouNeedRank, Component) {
  TARVIL_FIELDS(textDescription, rankImage, modalWindow);
  TARVIL_METHODS(ShowWindowSprite, SetText, Hide);
}

TARVIL_REFLECT(RanksListUI, Component) {}

Task<> RankImage::SetImageAsync(int32_t index) {
  // Not at creation: a row is often filled while it is still hidden.
  if (modCount == 0) FindImage();
  // Stored before the load, so that SetRank calls for the same rank return at once while it is
  // still running.
  requestedRank = index;
  const int request = ++modCount;
  image->SetSprite(spriteDefault);
  const Ref<Sprite> sprite = co_await content::ResourcesService::Get().GetRankSpriteByIndexAsync(index);
  // If rank 3 is request 1 and rank 5 is request 2, a late badge for rank 3 finds 1 != 2 and is
  // dropped.
  if (sprite && request == modCount) image->SetSprite(sprite);
}

void RankImage::FindImage() {
  if (!image) image = sceneObject->GetComponentInChildren<Image>(Search::IncludeInactive);
  // Must run before the first SetSprite, while the image still has its own sprite to serve as the
  // default.
  if (!spriteDefault) spriteDefault = image->GetSprite();
}

void RankView::OnCreate() {
  if (loadDefaultRank) SetRank(defaultRank);
}

Task<> RankView::LoadImagesAsync(int32_t index) {
  onSpriteChange.Invoke(defaultSprite);
  const int request = ++modCount;
  const Ref<Sprite> sprite = co_await content::ResourcesService::Get().GetRankSpriteByIndexAsync(index);
  if (sprite && request == modCount) onSpriteChange.Invoke(sprite);
}

void RankProgressView::SetEarned(int64_t points) {
  // With a goal of 310, 120 points fill about 0.39 of the bar. A goal of 0 gives a full bar and
  // avoids the division.
  fill->SetFillAmount(goal > 0 ? static_cast<float>(points) / static_cast<float>(goal) : 1);
  label->SetText(fmt::format("{} / {}", points, goal));
}

void WindowYouNeedRank::ShowWindowSprite(const Ref<Sprite>& sprite) {
  rankImage->SetSprite(sprite);
  modalWindow->Show();
}

}  // namespace tarvil::metagame
