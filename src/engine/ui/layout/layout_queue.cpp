/*
 * Works out what rectangles ask for, and lays out again the groups that were marked as changed.
 * Add climbs to the outermost group concerned and queues it once; Flush arranges the queued roots
 * in rounds until none are left or the limit is reached. Arranging goes from parent to child,
 * first for all widths and then for all heights, because heights can depend on widths.
 */
#include "engine/ui/layout/layout_queue.h"

#include "engine/ui/layout/layout_element.h"

namespace tarvil::inline engine {
namespace {

/// Laying one group out can resize others inside it, which then take a further round.
constexpr int kMaxRounds = 32;

// Groups stops below the first rectangle that has no enabled group; WholeTree goes on through it.
enum class Reach { Groups, WholeTree };

template <class T>
T* EnabledPart(RectTransform& rect) {
  for (const auto& part : rect.Parts()) {
    if (T* match = dynamic_cast<T*>(part.Get()); match && match->IsEnabled()) return match;
  }
  return nullptr;
}

bool HasGroup(RectTransform& rect) {
  return std::ranges::any_of(rect.Parts(),
                             [](const auto& part) { return part && part->IsEnabled() && part->ArrangesChildren(); });
}

// The chain must be unbroken: a column inside a plain panel inside a row stops at the column. A
// rectangle whose parent has no group is its own root.
RectTransform& OutermostGroup(RectTransform& rect) {
  const auto parent = rect.GetParentRect();
  return parent && HasGroup(*parent) ? OutermostGroup(*parent) : rect;
}

// 0 sends the caller to the content, which is how a fitter sets aside the given size.
float GivenLength(RectTransform& rect, Axis axis) {
  const SizeFitter* fitter = EnabledPart<SizeFitter>(rect);
  return fitter && fitter->Fits(axis) ? 0 : rect.GetWantedSize()[axis];
}

LayoutWish Amended(RectTransform& rect, Axis axis, LayoutWish wish) {
  if (const auto* element = EnabledPart<LayoutElement>(rect)) element->Overrule(axis, wish);
  // A minimum above the preferred length wins: 50 and 30 become 50 and 50. Overrule has capped
  // both, so this cannot pass the maximum.
  wish.preferred = std::max(wish.preferred, wish.min);
  return wish;
}

void Arrange(RectTransform& rect, Axis axis, Reach reach) {
  // All parts size the object itself before any part places children, since a group reads the
  // length that a fitter has just set.
  for (const auto step : {&UiComponent::ArrangeSelf, &UiComponent::ArrangeChildren}) {
    for (const auto& part : rect.Parts()) {
      if (part && part->IsEnabled()) (*part.*step)(axis);
    }
  }
  if (reach == Reach::Groups && !HasGroup(rect)) return;
  for (const auto& child : rect.sceneObject->ChildSpan()) {
    RectTransform* childRect = child->IsActiveSelf() ? RectTransform::Find(*child) : nullptr;
    if (childRect) Arrange(*childRect, axis, reach);
  }
}

void Arrange(RectTransform& rect, Reach reach) {
  Arrange(rect, kHorizontal, reach);
  Arrange(rect, kVertical, reach);
}

}  // namespace

// The parts' wishes are not added up; the largest counts, and starting from 0 drops negative ones.
// Flexible shares come from the layout element alone.
LayoutWish ContentWish(RectTransform& rect, Axis axis) {
  LayoutWish total{0, 0, 0};
  for (const auto& part : rect.Parts()) {
    if (!part || !part->IsEnabled()) continue;
    const LayoutWish wish = part->MeasureContent(axis);
    total.min = std::max(total.min, wish.min);
    total.preferred = std::max(total.preferred, wish.preferred);
  }
  return Amended(rect, axis, total);
}

LayoutWish WishInGroup(RectTransform& rect, Axis axis) {
  const float given = GivenLength(rect, axis);
  // A given length is both minimum and preferred, so a short line does not squeeze it unless the
  // layout element lowers the minimum.
  return given > 0 ? Amended(rect, axis, {given, given, 0}) : ContentWish(rect, axis);
}

bool HasOwnLength(RectTransform& rect, Axis axis) {
  if (const auto* fitter = EnabledPart<SizeFitter>(rect); fitter && fitter->Fits(axis)) return true;
  LayoutWish wish;
  if (const auto* element = EnabledPart<LayoutElement>(rect)) element->Overrule(axis, wish);
  // A minimum alone is no length of its own, so such a child can still be stretched across a line.
  return wish.preferred >= 0 || rect.GetWantedSize()[axis] > 0;
}

bool IgnoresLayout(RectTransform& rect) {
  const auto* element = EnabledPart<LayoutElement>(rect);
  return element && element->IsIgnoreLayout();
}

bool IsPlacedByGroup(RectTransform& rect) {
  const auto parent = rect.GetParentRect();
  return parent && HasGroup(*parent) && !IgnoresLayout(rect);
}

void LayoutQueue::RebuildTree(RectTransform& rect) { Arrange(rect, Reach::WholeTree); }

void LayoutQueue::Add(RectTransform& rect) {
  RectTransform& root = OutermostGroup(rect);
  if (!std::exchange(root.isQueued, true)) waiting.emplace_back(&root);
}

void LayoutQueue::OnPhase(FramePhase phase) {
  if (phase == FramePhase::Layout) Flush();
}

void LayoutQueue::Flush() {
  // A Flush called while another is arranging returns at once, because the outer one is still
  // walking through this list.
  if (!working.empty()) return;
  for (int round = 0; round < kMaxRounds && !waiting.empty(); ++round) {
    // Roots added during the round go to the other list, which leaves the loop undisturbed and
    // gives them the next round. What remains after the last round waits for the next Flush.
    working.swap(waiting);
    for (const auto& root : working) {
      // The rectangle may have gone since it was queued.
      if (!root) continue;
      // It counts as queued meanwhile, so that its own changes do not queue it again.
      if (root->sceneObject->IsActiveInHierarchy()) Guarded([&] { Arrange(*root, Reach::Groups); });
      // Cleared for inactive roots too; otherwise a later Add would take them for queued and drop
      // them.
      root->isQueued = false;
    }
    working.clear();
  }
}

}  // namespace tarvil::inline engine
