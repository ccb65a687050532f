/*
 * Lays pages out side by side and glides the content to the current one. Dragging is left to the
 * scroll view; when a drag ends, its distance picks the page, and each update without a drag
 * closes part of the remaining distance. A change in the viewport's size lays the pages out again.
 */
#include "engine/ui/scrolling/page_carousel.h"

#include "engine/async/time.h"

namespace tarvil::inline engine {
namespace {

/// A drag over this share of a page turns it.
constexpr float kTurnShare = 0.15f;
constexpr float kGlideRate = 12;

}  // namespace

TARVIL_REFLECT(PageCarousel, Component) {
  TARVIL_FIELDS(autoTurnSeconds, onPageChanged);
  TARVIL_PROPERTIES(Page, PageCount);
  TARVIL_METHODS(LayOutPages, SetPage, NextPage, PreviousPage);
}

void PageCarousel::LayOutPages() {
  const auto view = View();
  view->horizontal = true;
  view->vertical = false;
  // Otherwise the view would coast on after a drag and work against the glide.
  view->inertia = false;
  pageSize = view->GetViewport()->GetSize();

  pageCount = 0;
  for (const auto& child : view->content->sceneObject->Children()) {
    if (!child->IsActiveSelf()) continue;
    const auto rect = RectTransform::Of(child);
    rect->PlaceInParent(kHorizontal, pageSize.x * static_cast<float>(pageCount++), pageSize.x);
    rect->PlaceInParent(kVertical, 0, pageSize.y);
  }
  // Brings the page within the new count before RestingX places the content by it.
  SetPage(page);
  // With the pivot at the left edge, the content's anchored x is comparable with RestingX.
  view->content->SetPivot({0, 1});
  view->content->PlaceInParent(kHorizontal, RestingX(), pageSize.x * static_cast<float>(pageCount));
  view->content->PlaceInParent(kVertical, 0, pageSize.y);
}

void PageCarousel::SetPage(int32_t index) {
  restSeconds = 0;
  index = Clamp(index, 0, std::max(pageCount - 1, 0));
  // The page is already stored when listeners hear of it, and choosing the same page again tells
  // them nothing.
  if (std::exchange(page, index) != index) onPageChanged.Invoke(index);
}

void PageCarousel::OnEndDrag(const PointerEvent&) {
  if (pageSize.x <= 0) return;
  const float pages = (RestingX() - View()->content->GetAnchoredPosition().x) / pageSize.x;
  // A drag of 0.2 pages gives 0.2 + 0.85 = 1.05 and turns one page; 0.1 gives 0.95 and turns none.
  // Backward drags mirror this.
  SetPage(page + TruncateToInt(pages + Sign(pages) * (1 - kTurnShare)));
}

void PageCarousel::OnUpdate() {
  const auto view = View();
  if (view->GetViewport()->GetSize() != pageSize) LayOutPages();
  if (view->IsDragging()) return;

  restSeconds += Time::UnscaledDelta();
  if (autoTurnSeconds > 0 && restSeconds >= autoTurnSeconds && pageCount > 0) SetPage((page + 1) % pageCount);

  constexpr float kArrived = 0.1f;
  const float distance = view->content->GetAnchoredPosition().x - RestingX();
  // Exponential decay leaves the same distance after the same time at any frame rate.
  const float left = std::abs(distance) < kArrived ? 0 : distance * std::exp(-kGlideRate * Time::UnscaledDelta());
  view->content->SetAnchoredPosition({RestingX() + left, 0});
}

}  // namespace tarvil::inline engine
