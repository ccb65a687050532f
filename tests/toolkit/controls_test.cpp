/*
 * Works tabs, sliders, toggles, input fields and dropdowns through simulated taps, keys and
 * clipboard, and checks their values and the events they raise. Each test shows a small scene
 * written as text and finds its controls by object name. The lists from `Heard` fill up as events
 * fire and are mostly checked at the end, so they also prove that the steps between raised nothing
 * more.
 */
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "toolkit/toolkit_test.h"

namespace tarvil {
namespace {

using Controls = ToolkitTest;
using testing::Contains;
using testing::ElementsAre;

constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kControl{.control = true};

TEST_F(Controls, OneTabIsAlwaysOn) {
  Show(R"(
  - name: Tabs
    use: widgets/tabs
    children:
      - {name: Day, use: widgets/tab, isOn: true}
      - {name: Week, use: widgets/tab})");
  const auto selected = Heard(ComponentOn<ToggleGroup>("Tabs")->onSelected);
  const auto day = Heard(ComponentOn<Toggle>("Day")->onValueChanged);

  Tap("Week");
  // Tapping the chosen tab again must neither switch it off nor raise an event, hence the single
  // 1, the index of Week.
  Tap("Week");
  EXPECT_TRUE(ObjectNamed("Week")->Find("Chosen")->IsActiveSelf());
  // The group still switches Week off after a silent change, but neither list grows.
  ComponentOn<Toggle>("Day")->SetOnWithoutNotify(true);
  EXPECT_FALSE(ObjectNamed("Week")->Find("Chosen")->IsActiveSelf());
  EXPECT_THAT(*selected, ElementsAre(1));
  EXPECT_THAT(*day, ElementsAre(false));
}

TEST_F(Controls, LoadingAndCopyingKeepValuesAndRaiseNothing) {
  Show(R"(
  - name: Form
    children:
      - {name: Witness}
      - {name: Zoom, use: widgets/slider, min: 2, max: 8, value: 7, onChange: "@Witness.Hide"}
      - {name: Music, use: widgets/toggle, isOn: true, onChange: "@Witness.Hide"}
      - {name: Region, use: widgets/dropdown, options: [A, B], value: 1, onChange: "@Witness.Hide"})");
  // Each of the three `onChange` handlers hides the witness, so an active witness in the copy
  // shows that none of them ran.
  const auto copy = Instantiate(ObjectNamed("Form"), ObjectNamed("Screen"));
  EXPECT_TRUE(copy->Find("Witness")->IsActiveSelf());
  EXPECT_EQ(copy->GetComponentInChildren<Slider>()->GetValue(), 7);
  EXPECT_TRUE(copy->GetComponentInChildren<Toggle>()->IsOn());
  EXPECT_EQ(copy->GetComponentInChildren<Dropdown>()->caption->GetText(), "B");
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsRange) {
  Show(" [{name: Zoom, use: widgets/slider, min: 2, max: 10, whole: true, rect: {anchor: left, size: [428, 48]}}]");
  const auto slider = ComponentOn<Slider>("Zoom");
  const auto values = Heard(slider->onValueChanged);

  Input().PointerDown(kMouse, {220, 360});
  // The handle snaps to a whole value instead of the pointer's 220: 6 is halfway from 2 to 10, and
  // 214 is half of 428.
  EXPECT_FLOAT_EQ(Middle("Handle").x, 214);
  // At 222 the value still rounds to 6, so nothing is heard. The release at 900 lies far past the
  // right end and gives 10.
  Input().PointerMove(kMouse, {222, 360});
  Input().PointerUp(kMouse, {900, 100});
  // Lowering the maximum pulls 10 down to 8 and is heard; the silent -5 is raised to the minimum
  // of 2 and is not.
  slider->SetMaxValue(8);
  slider->SetValueWithoutNotify(-5);
  EXPECT_THAT(*values, ElementsAre(6, 10, 8));
  EXPECT_EQ(slider->GetValue(), 2);
}

TEST_F(Controls, AFieldEditsByCharacters) {
  Show(" [{name: Name, use: widgets/input, limit: 8}]");
  const auto field = ComponentOn<InputField>("Name");
  const auto submitted = Heard(field->onSubmit);
  const auto ended = Heard(field->onEndEdit);

  // No field has the focus yet, so this text must go nowhere.
  Input().TypeText("lost");
  Tap("Name");
  Input().TypeText("Сапсан");
  // The caret moves before the last letter, Backspace removes the "а" ahead of it, and Home with
  // Delete removes the "С". Each Cyrillic letter is two bytes in UTF-8, so an edit by bytes would
  // break the text.
  Press("Left");
  Press("Backspace");
  Press("Home");
  Press("Delete");
  EXPECT_EQ(field->GetText(), "апсн");

  // Selects "ап" and cuts it, leaving "сн"; pasting at the end gives "снап".
  Press("Right", kShift);
  Press("Right", kShift);
  Press("X", kControl);
  Press("End");
  Press("V", kControl);
  EXPECT_EQ(field->GetText(), "снап");

  // The last one takes two units, and only one is left.
  Input().writeClipboard("a\nb\U0001F600");
  Press("V", kControl);
  // The paste turned the line break into a space and left seven of eight units in use. The tap
  // puts the caret at the start, where only one of the two typed characters still fits.
  TapAt(ScreenRect("Value").min + Vector2(1, 10));
  Input().TypeText(">>");
  Press("Return");
  EXPECT_THAT(*submitted, ElementsAre(">снапa b"));
  EXPECT_THAT(*ended, ElementsAre(">снапa b"));
  EXPECT_FALSE(Input().WantsText());
}

TEST_F(Controls, AFieldMasksAPasswordAndFiltersANumber) {
  Show(R"(
  - {name: Secret, use: widgets/input, content: password, rect: {anchor: fill-top}}
  - {name: Number, use: widgets/input, content: integer})");
  const auto ended = Heard(ComponentOn<InputField>("Secret")->onEndEdit);
  Tap("Secret");
  Input().TypeText("abc");
  Press("A", kControl);
  Press("C", kControl);
  // Copying from a password field must leave the clipboard empty, even with all of it selected.
  EXPECT_EQ(Input().readClipboard(), "");

  // Moving the focus to another field ends the edit of the first, without Return.
  Tap("Number");
  // A minus counts only at the start, so the letter and the second minus are dropped.
  Input().TypeText("-1x2-3");
  EXPECT_THAT(*ended, ElementsAre("abc"));
  EXPECT_THAT(probe::VisibleTexts().ToVector(), ElementsAre("•••", "-123"));
}

TEST_F(Controls, ADropdownOpensOverEverythingAndInsideTheWindow) {
  Show(R"(
  - name: Mask
    rect: {anchor: bottom, size: [300, 52]}
    components: [RectMask]
    children: [{name: Region, use: widgets/dropdown, options: [North, South, West]}])");
  const auto dropdown = ComponentOn<Dropdown>("Region");
  const auto values = Heard(dropdown->onValueChanged);

  // The mask is only as tall as the closed dropdown, so the options can be seen only if the open
  // list escapes it.
  Tap("Region");
  EXPECT_THAT(probe::VisibleTexts().ToVector(), Contains("West"));
  // A tap outside closes the list and chooses nothing, so it adds no value.
  TapAt({10, 700});
  EXPECT_FALSE(dropdown->IsOpen());

  Tap("Region");
  Tap("West");
  EXPECT_THAT(probe::VisibleTexts().ToVector(), ElementsAre("West"));
  // West is already value 2, so setting it again is not heard; only the change to 1 is.
  dropdown->SetValue(2);
  dropdown->SetValue(1);
  EXPECT_THAT(*values, ElementsAre(2, 1));
}

}  // namespace
}  // namespace tarvil
