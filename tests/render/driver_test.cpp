/*
 * Sends text commands to a Driver over a headless application and checks the one-line answers,
 * which begin with "ok" or "error". Each test loads a scene from text first if it needs one, then
 * speaks through Say, so commands act on the state that earlier ones left behind. Results are also
 * checked behind the answers, in the field's text, the saved picture and the drag a component
 * received.
 */
#include <gmock/gmock.h>

#include "drive/commands.h"
#include "engine/render/bitmap.h"
#include "engine/ui/controls/input_field.h"
#include "scene_support/scene_source.h"
#include "support/temp_folder.h"

namespace tarvil::drive {
namespace {

using testing::StartsWith;

class DriverTest : public testing::Test {
 protected:
  std::string Say(std::string_view line) { return Execute(driver, line); }

  // Declared before the driver, which is built from it and so has to be destroyed first.
  Application application{{.width = 640, .height = 360, .headless = true}};
  Driver driver{application};
};

// Cover starts inactive and, once shown, lies over Open. Open shows it; Close, or its key Escape,
// hides it again.
constexpr char kForm[] = R"(
- name: Form
  components: [Canvas]
  children:
    - name: Open
      rect: {anchor: top-left, size: [200, 100]}
      components: [{Image: {color: "#FF0000"}}, {Button: {onClick: "@Cover.Show"}}]
    - name: Nick name
      rect: {anchor: bottom-left, size: [600, 100]}
      components: [Image, {InputField: {label: "@Typed", text: old}}]
      children: [{name: Typed, components: [Text]}]
    - name: Cover
      active: false
      components: [Image]
      children:
        - name: Close
          rect: {anchor: center, size: [200, 100]}
          components: [Image, {Button: {onClick: "@Cover.Hide", key: Escape}}]
)";

// The order matters: Close cannot be found until the tap on Open shows Cover, then Open is blocked
// until Escape hides Cover again.
TEST_F(DriverTest, ReachesOnlyWhatAFingerWould) {
  LoadSceneSource(kForm);
  EXPECT_EQ(Say("wait Close 0"), "error no active object is called Close");
  EXPECT_EQ(Say("tap Form/Open"), "ok");
  EXPECT_EQ(Say("controls"), R"(ok ["Form/Cover/Close"])");
  EXPECT_EQ(Say("wait Open 0.1"), "error a tap on Open would reach Form/Cover");
  EXPECT_EQ(Say("key Escape"), "ok");
  EXPECT_EQ(Say("wait Open"), "ok");
}

TEST_F(DriverTest, TypesOverAFieldAndTakesPictures) {
  LoadSceneSource(kForm);
  // The quotes hold the spaced name together; the rest of the line is the text, with both its
  // spaces, and it replaces "old".
  EXPECT_EQ(Say(R"(type "Nick name" Старый  лис)"), "ok");
  EXPECT_EQ(ComponentOn<InputField>("Nick name")->GetText(), "Старый  лис");
  EXPECT_EQ(Say("texts"), R"(ok ["Старый  лис"])");

  const TempFolder folder;
  EXPECT_EQ(Say(fmt::format("shot {}/a b.png", folder.GetPath().string())), "ok");
  // Rows count from the bottom, so (5, 355) of a picture 360 high lies in the red button at the
  // top left.
  EXPECT_EQ(Bitmap::Decode(ReadFile(folder.GetPath() / "a b.png").value()).At(5, 355), Color32::Of({1, 0, 0}));
  EXPECT_EQ(Say("type Open x"), "error Open takes no text");
}

TEST_F(DriverTest, DragsThroughTheRealInput) {
  struct Pad : UiComponent, IDragHandler {
    // Keeps only the last event, so the comparison below checks where the whole drag ended.
    void OnDrag(const PointerEvent& event) override { last = event.position - event.pressPosition; }
    Vector2 last;
  };
  LoadSceneSource("- {name: Area, components: [Canvas], children: [{name: Pad, components: [HitArea]}]}");
  const auto pad = ObjectNamed("Pad")->AddComponent<Pad>();
  EXPECT_EQ(Say("drag Pad 100 -40"), "ok");
  EXPECT_EQ(pad->last, Vector2(100, -40));
}

TEST_F(DriverTest, AnswersABadLineAndGoesOn) {
  // In turn: nothing, an unknown word, a missing name, an unquoted space, a wait that is no
  // number, a missing distance and a path that cannot be written.
  for (const char* line : {"", "jump", "tap", "tap a b", "sleep soon", "drag Pad 1", "shot /dev/null/a.png"}) {
    EXPECT_THAT(Say(line), StartsWith("error ")) << line;
  }
  EXPECT_EQ(Say("sleep 0"), "ok");
  EXPECT_EQ(Say("quit"), "ok");
  // After quit the application refuses another frame.
  EXPECT_FALSE(application.RunFrame());
}

}  // namespace
}  // namespace tarvil::drive
