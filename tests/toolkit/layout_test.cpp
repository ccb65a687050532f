/*
 * Loads small scenes and compares the resulting rectangles, rounded to whole window pixels, with
 * values worked out by hand. An Edges value holds left, bottom, width and height, with y growing
 * upwards. Changes that a group or the canvas must react to are followed by Step or
 * Canvas::ForceUpdate before the boxes are read.
 */
#include "engine/reflect/json_mapping.h"
#include "engine/render/screen.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "toolkit/toolkit_test.h"

namespace tarvil {
namespace {

using Layout = ToolkitTest;
using Edges = std::array<int, 4>;

TEST_F(Layout, EachFormOfRectangleLandsWhereItSays) {
  // Margins run left, top, right, bottom: [10, 20, 30, 40] leaves 1240 x 660 with the bottom at
  // 40. Along a stretched side the margin decides and the size is ignored, so fill-top gives 1280
  // - 2 * 24 = 1232 and not 999.
  const struct {
    const char* form;
    Edges box;
  } cases[] = {
      {"{}", {0, 0, 1280, 720}},
      {"{margin: [10, 20, 30, 40]}", {10, 40, 1240, 660}},
      {"{size: [200, 100]}", {540, 310, 200, 100}},
      {"{anchor: top-right, at: [-24, -96], size: [220, 64]}", {1036, 560, 220, 64}},
      {"{anchor: fill-top, at: [0, -8], size: [999, 72], margin: [24, 0]}", {24, 640, 1232, 72}},
      {"{anchor: [0, 0, 0.5, 1], margin: 8, pivot: 0}", {8, 8, 624, 704}},
      {"{anchor: [0.25, 0.5], pivot: 0.5, size: 40}", {300, 340, 40, 40}},
  };
  for (const auto& [form, box] : cases) {
    SCOPED_TRACE(form);
    Show(fmt::format(" [{{name: Group, children: [{{name: Box, rect: {}}}]}}]", form));
    EXPECT_EQ(Box("Box"), box);
    // The next round uses the same names, so the old objects must be gone before Box looks them
    // up.
    ObjectNamed("Screen")->DestroyNow();
  }
  EXPECT_THROW(Show(" [{name: Box, rect: {anchor: middle}}]"), DocumentError);
}

TEST_F(Layout, TheCanvasGrowsAlongTheSideThatHasRoom) {
  Show(" [{name: Corner, rect: {anchor: top-right, size: 100}}]");
  // The smaller ratio to 1280 x 720 sets the scale: 1080 / 720 = 1.5 turns 100 into 150, and below
  // 1024 / 1280 = 0.8 turns it into 80.
  Screen::SetSize(2340, 1080);
  Step();
  EXPECT_EQ(Box("Corner"), (Edges{2190, 930, 150, 150}));
  Screen::SetSize(1024, 768);
  Step();
  EXPECT_EQ(Box("Corner"), (Edges{944, 688, 80, 80}));

  // This places the pivot, here the top right corner, in window pixels: 100 - 80 = 20 and 200 - 80
  // = 120.
  ObjectNamed("Corner")->SetPosition({100, 200, 0});
  EXPECT_EQ(Box("Corner"), (Edges{20, 120, 80, 80}));
}

TEST_F(Layout, ARowSharesItsLengthAndFollowsItsChildren) {
  Show(R"(
  - name: Row
    rect: {anchor: bottom-left, size: [500, 100]}
    components: [{Row: {padding: 10, spacing: 20}}]
    children:
      - {name: Fixed, rect: {size: [100, 40]}}
      - {name: One, rect: {grow: 1}}
      - {name: Free, rect: {size: 6}, components: [{LayoutElement: {ignoreLayout: true}}]}
      - {name: Three, rect: {grow: 3}})");
  // The padding leaves 480; less 100 for Fixed and two gaps of 20, 340 are shared 1 to 3 as 85 and
  // 255. Free takes no part and stays in the middle of the row.
  EXPECT_EQ(Box("Fixed"), (Edges{10, 30, 100, 40}));
  EXPECT_EQ(Box("One"), (Edges{130, 10, 85, 80}));
  EXPECT_EQ(Box("Three"), (Edges{235, 10, 255, 80}));
  EXPECT_EQ(Box("Free"), (Edges{247, 47, 6, 6}));

  ObjectNamed("One")->Hide();
  ComponentOn<RectTransform>("Fixed")->SetWidth(200);
  Canvas::ForceUpdate();
  // A hidden child takes neither length nor a gap: 480 - 200 - 20 = 260.
  EXPECT_EQ(Box("Three"), (Edges{230, 10, 260, 80}));

  // A copy asks for what the original asked for, not for what it was given.
  Instantiate(ObjectNamed("Three"), ObjectNamed("Row"));
  // Two children with grow 3 now halve 480 - 200 - 2 * 20 = 240.
  Step();
  EXPECT_EQ(Box("Three"), (Edges{230, 10, 120, 80}));
}

TEST_F(Layout, AWrappedTextPushesNestedGroupsOpenInOnePass) {
  Show(R"(
  - name: Panel
    rect: {anchor: top-left, size: [200, 0]}
    components: [{Column: {padding: 10}}, {SizeFitter: {height: true}}]
    children:
      - name: Line
        components: [Row]
        children:
          - {name: Mark, rect: {size: 20}}
          - {name: Words, components: [{Text: {text: one, size: 20, wrap: true}}]}
      - {name: Under, rect: {size: [0, 30]}})");
  EXPECT_EQ(Box("Panel"), (Edges{0, 645, 200, 75}));

  ComponentOn<Text>("Words")->SetText("wordwordword wordwordword wordwordword");
  // Words is 180 - 20 = 160 wide, which breaks the text into three lines of 25, so the panel needs
  // 10 + 75 + 30 + 10 = 125. The text's height depends on its width, so widths have to be known
  // first.
  Canvas::ForceUpdate();
  EXPECT_EQ(Box("Words"), (Edges{30, 635, 160, 75}));
  EXPECT_EQ(Box("Under"), (Edges{10, 605, 180, 30}));
  EXPECT_EQ(Box("Panel"), (Edges{0, 595, 200, 125}));
}

TEST_F(Layout, AGridHasAsManyColumnsAsFit) {
  Show(R"(
  - name: Grid
    rect: {anchor: top-left, size: [320, 0]}
    components: [{Grid: {cellSize: [100, 50], spacing: 10}}, {SizeFitter: {height: true}}]
    children: [{name: A, rect: {}}, {name: B, rect: {}}, {name: C, rect: {}}, {name: D, rect: {}}])");
  // Three cells and two gaps fill the 320 exactly, so D starts the second row.
  EXPECT_EQ(Box("C"), (Edges{220, 670, 100, 50}));
  EXPECT_EQ(Box("D"), (Edges{0, 610, 100, 50}));

  ComponentOn<Grid>("Grid")->SetColumns(2);
  // A cell width of 0 stands for an equal share: (320 - 10) / 2 = 155.
  ComponentOn<Grid>("Grid")->SetCellSize({0, 50});
  Step();
  EXPECT_EQ(Box("D"), (Edges{165, 610, 155, 50}));
  EXPECT_EQ(Box("Grid")[3], 110);
}

TEST_F(Layout, WhatChangedWhileHiddenIsRightWhenShown) {
  Show(R"(
  - name: Chip
    active: false
    rect: {anchor: left, size: [0, 40]}
    components: [Row, {SizeFitter: {width: true}}]
    children: [{name: Value, components: [Text]}])");
  const auto value = ComponentOn<Text>("Value");
  value->SetText("12 480");
  Step();
  ObjectNamed("Chip")->Show();
  Step();
  // Keeps the comparison below from passing on a width that was never measured.
  EXPECT_GT(value->PreferredWidth(), 40);
  EXPECT_EQ(Box("Chip")[2], value->PreferredWidth());
}

}  // namespace
}  // namespace tarvil
