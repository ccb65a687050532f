/*
 * Measures and places the children of rows, columns and grids, one axis at a time. A parent asks
 * MeasureContent how much length the children want, and ArrangeChildren later divides the length
 * that the group really got. Both gather the active children afresh and share the same padding and
 * alignment arithmetic. Widths have to be final before heights are worked out, since a grid may
 * derive its columns, and from them its rows, from its width.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/layout/layout_queue.h"

namespace tarvil::inline engine {
namespace {

// The test also keeps an empty group from wrapping the unsigned count - 1 round to a huge number.
float GapsBetween(size_t count, float spacing) { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }

}  // namespace

TARVIL_REFLECT(LayoutGroup, UiComponent) { TARVIL_STORED_PROPERTIES(Padding, Align); }

TARVIL_REFLECT(LineLayout, LayoutGroup) {
  TARVIL_STORED_PROPERTIES(Spacing);
  // Plain members: writing one from code does not pass through ChangeLayout as the setters do, so
  // it queues no layout by itself.
  TARVIL_FIELDS(stretch, equal, reverse);
}

TARVIL_REFLECT(Row, LineLayout) {}
TARVIL_REFLECT(Column, LineLayout) {}
TARVIL_REFLECT(Grid, LayoutGroup) { TARVIL_STORED_PROPERTIES(CellSize, Spacing, Columns, Rows); }

// The result refers to a member that the next call refills, so do not keep it across another call
// on the same group.
const std::vector<RectTransform*>& LayoutGroup::GatherChildren() {
  children.clear();
  for (const auto& child : sceneObject->ChildSpan()) {
    RectTransform* rect = child->IsActiveSelf() ? RectTransform::Find(*child) : nullptr;
    if (rect && !IgnoresLayout(*rect)) children.push_back(rect);
  }
  return children;
}

float LayoutGroup::InnerLength(Axis axis) const {
  return std::max(0.0f, GetRectTransform()->GetSize()[axis] - padding.Total()[axis]);
}

// Alignment points count upwards while offsets count down from the top, hence 1 - y. Something
// longer than the room makes spare negative and sticks out according to the alignment: spare -40
// at point 0.5 starts 20 before the padding.
float LayoutGroup::AlignedOffset(Axis axis, float length) const {
  const float spare = InnerLength(axis) - length;
  const Vector2 point = PointOf(align);
  return axis == kHorizontal ? padding.left + spare * point.x : padding.top + spare * (1 - point.y);
}

LayoutWish LineLayout::MeasureContent(Axis axis) {
  const auto& line = GatherChildren();
  LayoutWish sum{0, 0};
  LayoutWish largest{0, 0};
  for (RectTransform* child : line) {
    const LayoutWish wish = WishInGroup(*child, axis);
    sum = {sum.min + wish.min, sum.preferred + wish.preferred};
    largest = {std::max(largest.min, wish.min), std::max(largest.preferred, wish.preferred)};
  }
  // Equal shares must each hold the largest child: preferred lengths of 30 and 50 ask for 100, not
  // 80.
  if (equal) sum.preferred = largest.preferred * static_cast<float>(line.size());

  const LayoutWish inner = axis == direction ? sum : largest;
  const float extra = GetPadding().Total()[axis] + (axis == direction ? GapsBetween(line.size(), spacing) : 0);
  return {inner.min + extra, inner.preferred + extra};
}

void LineLayout::ArrangeChildren(Axis axis) { axis == direction ? ArrangeAlong() : ArrangeAcross(axis); }

void LineLayout::ArrangeAlong() {
  const auto& line = GatherChildren();
  LayoutWish total{0, 0, 0};
  wishes.clear();
  for (RectTransform* child : line) {
    // Equal children ask for no length and one share each, so the whole room is spare and is
    // divided evenly.
    LayoutWish wish = equal ? LayoutWish{0, 0, 1} : WishInGroup(*child, direction);
    // A growing child starts from its wanted size, may shrink to 0, and takes spare length by its
    // share.
    if (!equal && child->GetGrow() > 0) wish = {0, child->GetWantedSize()[direction], child->GetGrow()};
    total = {total.min + wish.min, total.preferred + wish.preferred, total.flexible + wish.flexible};
    wishes.push_back(wish);
  }

  const float gaps = GapsBetween(line.size(), spacing);
  const float room = InnerLength(direction) - gaps;
  // How far each child gets from its minimum to its preferred length: with totals of 100 and 200
  // and a room of 150, each gets half of its own way. Equal totals would divide by zero, so they
  // count as fully granted.
  const float granted = total.preferred > total.min ? InverseLerp(total.min, total.preferred, room) : 1;
  const float sparePerShare = total.flexible > 0 ? std::max(0.0f, room - total.preferred) / total.flexible : 0;
  const auto lengthOf = [&](const LayoutWish& wish) {
    return Lerp(wish.min, wish.preferred, granted) + wish.flexible * sparePerShare;
  };

  // The length is linear in the wish, so applying it to the total gives the sum of the children's
  // lengths.
  float offset = AlignedOffset(direction, lengthOf(total) + gaps);
  for (size_t step = 0; step < line.size(); ++step) {
    // Only the order is turned round; the line still starts at the aligned offset.
    const size_t i = reverse ? line.size() - 1 - step : step;
    line[i]->PlaceInParent(direction, offset, lengthOf(wishes[i]));
    offset += lengthOf(wishes[i]) + spacing;
  }
}

void LineLayout::ArrangeAcross(Axis axis) {
  const float room = InnerLength(axis);
  for (RectTransform* child : GatherChildren()) {
    const LayoutWish wish = WishInGroup(*child, axis);
    const bool fills = wish.flexible > 0 || (stretch && !HasOwnLength(*child, axis));
    // A child that does not fill keeps within its own wish: with minimum 50 and preferred 100, a
    // room of 80 gives 80, and a room of 30 gives 50, which sticks out.
    const float length = fills ? room : Clamp(room, wish.min, wish.preferred);
    child->PlaceInParent(axis, AlignedOffset(axis, length), length);
  }
}

int Grid::CellCount(Axis axis, int childCount) const {
  // Rows win when both counts are given; the columns then follow from the number of children.
  const Axis fixedAxis = rows > 0 ? kVertical : kHorizontal;
  int fixed = rows > 0 ? rows : columns;
  if (fixed <= 0) {
    constexpr float kSlack = 0.01f;
    // The last cell needs no gap after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and gaps of 10 is 330 / 110, three columns. The slack keeps rounding errors
    // from making that two.
    const int fitting = FloorToInt((InnerLength(kHorizontal) + spacing.x + kSlack) / (cellSize.x + spacing.x));
    // At least 1, even without children, because the counts below and in ArrangeChildren divide by
    // it.
    fixed = std::max(1, std::min(fitting, childCount));
  }
  // Rounds up, so that a part-filled line counts: 7 children in 3 columns need 3 rows.
  return axis == fixedAxis ? fixed : (childCount + fixed - 1) / fixed;
}

float Grid::CellLength(Axis axis) const {
  const int sharers = axis == kHorizontal ? columns : rows;
  if (cellSize[axis] > 0 || sharers <= 0) return cellSize[axis];
  return (InnerLength(axis) - GapsBetween(sharers, spacing[axis])) / static_cast<float>(sharers);
}

float Grid::BlockLength(Axis axis, int childCount) const {
  // Only cells in use count, so two children in a grid of five columns are aligned as a block of
  // two.
  const int cells = std::min(CellCount(axis, childCount), childCount);
  return CellLength(axis) * static_cast<float>(cells) + GapsBetween(cells, spacing[axis]);
}

LayoutWish Grid::MeasureContent(Axis axis) {
  const float length = BlockLength(axis, static_cast<int>(GatherChildren().size())) + GetPadding().Total()[axis];
  // The width may shrink to nothing, but the height is also the minimum, so a line that is short
  // of height does not squeeze the grid.
  return {axis == kVertical ? length : 0, length};
}

void Grid::ArrangeChildren(Axis axis) {
  const auto& cells = GatherChildren();
  const int count = static_cast<int>(cells.size());
  const Axis filledFirst = rows > 0 ? kVertical : kHorizontal;
  const int perLine = CellCount(filledFirst, count);
  const float start = AlignedOffset(axis, BlockLength(axis, count));
  const float length = CellLength(axis);
  for (int i = 0; i < count; ++i) {
    // With 3 columns, child 4 lands in column 1 of row 1; with 2 rows, child 3 lands in row 1 of
    // column 1.
    const int place = axis == filledFirst ? i % perLine : i / perLine;
    cells[i]->PlaceInParent(axis, start + static_cast<float>(place) * (length + spacing[axis]), length);
  }
}

}  // namespace tarvil::inline engine
