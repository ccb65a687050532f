#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/canvas/ui_component.h"

namespace tarvil::inline engine {

/// Places and sizes the active children. While it is disabled they stay where they are.
class LayoutGroup : public UiComponent {
 public:
  Padding GetPadding() const { return padding; }
  void SetPadding(Padding value) { ChangeLayout(padding, value); }
  Alignment GetAlign() const { return align; }
  void SetAlign(Alignment value) { ChangeLayout(align, value); }

  bool ArrangesChildren() const override { return true; }
  void OnRectChanged() override { MarkLayoutDirty(); }

 protected:
  explicit LayoutGroup(Alignment align) : align(align) {}

  const std::vector<RectTransform*>& GatherChildren();
  float InnerLength(Axis axis) const;
  /// From the left or top edge to the start of something of that length, padded and aligned.
  float AlignedOffset(Axis axis, float length) const;

 private:
  void OnChildrenChanged() override { MarkLayoutDirty(); }

  Padding padding;
  Alignment align;
  std::vector<RectTransform*> children;
};

/// Children in a line. Each gets the size of its `rect`, or where that is 0, what its content prefers; spare length
/// goes to those that `grow`, and when length is short, those sized by their content give way.
class LineLayout : public LayoutGroup {
 public:
  float GetSpacing() const { return spacing; }
  void SetSpacing(float value) { ChangeLayout(spacing, value); }

  LayoutWish MeasureContent(Axis axis) override;
  void ArrangeChildren(Axis axis) override;

  /// Children without a size across the line are stretched over it.
  bool stretch = true;
  /// All children share the line equally.
  bool equal = false;
  bool reverse = false;

 protected:
  LineLayout(Axis direction, Alignment align) : LayoutGroup(align), direction(direction) {}

 private:
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  const Axis direction;
  float spacing = 0;
  std::vector<LayoutWish> wishes;
};

class Row final : public LineLayout {
 public:
  Row() : LineLayout(kHorizontal, Alignment::Left) {}
};

class Column final : public LineLayout {
 public:
  Column() : LineLayout(kVertical, Alignment::Top) {}
};

/// Children in equal cells, row by row; or column by column when `rows` is given.
class Grid final : public LayoutGroup {
 public:
  Grid() : LayoutGroup(Alignment::TopLeft) {}

  /// A width of 0 shares the grid's width among `columns`.
  Vector2 GetCellSize() const { return cellSize; }
  void SetCellSize(Vector2 value) { ChangeLayout(cellSize, value); }
  Vector2 GetSpacing() const { return spacing; }
  void SetSpacing(Vector2 value) { ChangeLayout(spacing, value); }
  /// With neither, there are as many columns as fit.
  int32_t GetColumns() const { return columns; }
  void SetColumns(int32_t value) { ChangeLayout(columns, value); }
  int32_t GetRows() const { return rows; }
  void SetRows(int32_t value) { ChangeLayout(rows, value); }

  LayoutWish MeasureContent(Axis axis) override;
  void ArrangeChildren(Axis axis) override;

 private:
  int CellCount(Axis axis, int childCount) const;
  float CellLength(Axis axis) const;
  float BlockLength(Axis axis, int childCount) const;

  Vector2 cellSize{100};
  Vector2 spacing{0};
  int32_t columns = 0;
  int32_t rows = 0;
};

}  // namespace tarvil::inline engine
