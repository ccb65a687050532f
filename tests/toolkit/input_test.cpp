/*
 * Plays pointer and key events into the input system over small scenes and checks which object
 * answers. A scene is loaded by Show, counters are subscribed next and the events come last,
 * because a counter sees nothing that was raised before it. The window is 1280 x 720 with its
 * origin at the bottom left, so {640, 360} is the centre.
 */
#include "engine/ui/controls/button.h"
#include "toolkit/toolkit_test.h"

namespace tarvil {
namespace {

using testing::ElementsAre;

class Routing : public ToolkitTest {
 protected:
  // The count is shared with the subscription, so it can still be read after the button has been
  // destroyed.
  static std::shared_ptr<int> Clicks(std::string_view name) { return Counted(ComponentOn<Button>(name)->onClick); }
};

struct DragLog : Component, IDragHandler {
  void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
  void OnDrag(const PointerEvent& event) override { Note("drag", event); }
  void OnEndDrag(const PointerEvent& event) override { Note("end", event); }
  void Note(std::string_view what, const PointerEvent& event) {
    lines.push_back(fmt::format("{} {}", what, event.pointerId));
  }

  std::vector<std::string> lines;
};

TEST_F(Routing, ATapReachesOnlyWhatIsInFrontAndNotClipped) {
  Show(R"(
  - {name: Popup, rect: {anchor: left, size: 100}, components: [{Canvas: {order: 1}}, Image]}
  - {name: Under, components: [Button]}
  - {name: Caption, components: [{Text: {text: lets it through}}]}
  - {name: Ghost, components: [Image, {CanvasGroup: {blocksInput: false}}]}
  - {name: Turned, rotation: [0, 0, 90], rect: {at: [300, 0], size: [200, 20]}, components: [Image]}
  - name: Window
    rect: {size: 100}
    components: [RectMask]
    children: [{name: Wide, rect: {size: [400, 50]}, components: [Image]}])");
  // Popup is listed first but wins through canvas order 1. Wide spans x 440 to 840, yet the mask
  // of Window cuts it to 590 to 690, so 750 falls through to Under. Rotation puts Turned at x 930
  // to 950 and y 260 to 460: {940, 440} is inside, while {1000, 360} would be inside only without
  // it.
  const std::pair<Vector2, const char*> cases[] = {{{50, 360}, "Popup"},
                                                   {{640, 360}, "Wide"},
                                                   {{750, 360}, "Under"},
                                                   {{940, 440}, "Turned"},
                                                   {{1000, 360}, "Under"}};
  for (const auto& [point, name] : cases) EXPECT_EQ(Input().HitTest(point)->name, name);

  // This canvas has order 0: it covers Screen, which was loaded earlier, but stays behind Popup.
  // Under then has no uncovered point left to tap.
  LoadSceneSource("[{name: Later, components: [{Canvas: {order: 0}}, Image]}]", "Later");
  EXPECT_EQ(Input().HitTest({640, 360})->name, "Later");
  EXPECT_EQ(Input().HitTest({50, 360})->name, "Popup");
  EXPECT_FALSE(probe::TapPoint(ObjectNamed("Under")));
}

TEST_F(Routing, AClickNeedsAReleaseOnAnEnabledButton) {
  Show(" [{name: Group, components: [CanvasGroup], children: [{name: Go, use: widgets/button, icon: check}]}]");
  const auto clicks = Clicks("Go");
  const auto announced = Heard(Input().controlClicked);
  Tap("Icon");
  EXPECT_EQ(*clicks, 1);

  // The release comes 400 pixels from the press, off the button, so it must not click.
  Drag(Middle("Go"), {400, 0});
  ComponentOn<CanvasGroup>("Group")->interactable = false;
  Tap("Go");
  EXPECT_EQ(*clicks, 1);
  EXPECT_THAT(*announced, ElementsAre(ObjectNamed("Go")));

  ComponentOn<CanvasGroup>("Group")->interactable = true;
  // The press destroys its own button, so the release that follows in Tap has no target left.
  ComponentOn<Button>("Go")->onDown.Subscribe([] { ObjectNamed("Screen")->DestroyNow(); });
  Tap("Go");
  EXPECT_EQ(*clicks, 1);
}

TEST_F(Routing, ADragTakesThePressOverWhileAnotherFingerClicks) {
  Show(" [{name: Area, components: [HitArea], children: [{name: Fire, rect: {size: 200}, components: [Button]}]}]");
  const auto log = ObjectNamed("Area")->AddComponent<DragLog>();
  const auto clicks = Clicks("Fire");

  Input().PointerDown(1, {640, 360});
  Input().PointerMove(1, {645, 360});
  EXPECT_THAT(log->lines, ElementsAre());
  // 5 pixels were still a press; 20 make a drag. This one move raises both begin and drag and
  // takes the press from Fire, so finger 1 gives no click although it is released over Fire.
  Input().PointerMove(1, {660, 360});
  EXPECT_FALSE(ComponentOn<Button>("Fire")->IsPressed());

  Input().PointerDown(2, {600, 360});
  EXPECT_EQ(Input().TouchCount(), 2);
  Input().PointerUp(2, {603, 360});
  Input().PointerUp(1, {660, 360});
  EXPECT_THAT(log->lines, ElementsAre("begin 1", "drag 1", "end 1"));
  EXPECT_EQ(*clicks, 1);
}

TEST_F(Routing, BlocksAreCountedAndEndAPressWithoutAClick) {
  Show(" [{name: Go, use: widgets/button, key: Space}]");
  const auto clicks = Clicks("Go");
  const auto releases = Counted(ComponentOn<Button>("Go")->onUp);

  Input().PointerDown(kMouse, Middle("Go"));
  InputBlock first = Input().Block();
  InputBlock second = Input().Block();
  Step();
  EXPECT_EQ(*releases, 1);
  // The second block is still held, so input stays refused until it is released too.
  first.Release();
  Input().PointerUp(kMouse, Middle("Go"));
  Tap("Go");
  Press("Space");
  EXPECT_EQ(*clicks, 0);

  second.Release();
  Tap("Go");
  EXPECT_EQ(*clicks, 1);
}

TEST_F(Routing, AKeyPressesWhatAFingerCould) {
  Show(R"(
  - {name: Page, use: widgets/page}
  - {name: Fire, use: widgets/button, key: "Space, F", rect: {anchor: bottom}}
  - {name: Dialog, use: ui/dialog, onClose: "@Dialog.Hide", children: [{name: Name, use: widgets/input}]})");
  const auto backs = Clicks("Back");
  const auto shots = Clicks("Fire");
  const auto spare = Heard(Input().keyPressed);

  // Dialog is in front of Fire, so the shortcut does not press it and the key is passed on to
  // keyPressed.
  Press("Space");
  EXPECT_THAT(*spare, ElementsAre("Space"));
  Tap("Name");
  Press("Escape");
  EXPECT_TRUE(ObjectNamed("Dialog")->IsActiveSelf()) << "the first one only leaves the field";
  Press("Escape");
  EXPECT_FALSE(ObjectNamed("Dialog")->IsActiveSelf());
  EXPECT_EQ(*backs, 0);
  Press("Escape");
  EXPECT_EQ(*backs, 1);

  Input().KeyDown("f");
  // A repeated key down adds no second press: one key up gives one click.
  Input().KeyDown("f");
  EXPECT_TRUE(ComponentOn<Button>("Fire")->IsPressed());
  Input().KeyUp("f");
  EXPECT_EQ(*shots, 1);
}

}  // namespace
}  // namespace tarvil
