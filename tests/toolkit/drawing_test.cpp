/*
 * Checks what the interface draws by reading the overlay's vertices, indices and draw calls
 * instead of pixels. A test shows a scene, changes a component and calls `Frame`, which collects
 * the overlay again, so each check sees the change just made. The helpers reduce a frame to its
 * bounds or its area. The atlas tests rely on its generation, a number that changes when the atlas
 * grows or starts afresh.
 */
#include "allocation_support/allocation_count.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/terms.h"
#include "engine/reflect/json_mapping.h"
#include "engine/render/overlay.h"
#include "engine/ui/graphics/atlas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/localized_text.h"
#include "engine/ui/text/text.h"
#include "toolkit/toolkit_test.h"

namespace tarvil {
namespace {

using testing::ElementsAre;

class Drawing : public ToolkitTest {
 protected:
  static const OverlayBatch& Frame() { return World::System<Overlay>().Collect(); }

  // Needs at least one vertex. It starts from the first one, since an empty rectangle at the
  // origin would stretch the bounds to that corner.
  static Rect DrawnBounds() {
    const auto corners = Frame().Vertices();
    Rect bounds{corners.front().position, {}};
    for (const OverlayVertex& corner : corners) bounds = Union(bounds, {corner.position, {}});
    return bounds;
  }

  // Adds up the triangles, each half the length of a cross product, so their winding does not
  // matter. Parts that overlap count twice. A square of 100 by 100 is two triangles of 5000.
  static float DrawnArea() {
    const OverlayBatch& frame = Frame();
    const auto corner = [&](size_t i) { return Vector3(frame.Vertices()[frame.Indices()[i]].position, 0); };
    float area = 0;
    for (size_t i = 0; i < frame.Indices().size(); i += 3) {
      area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
    }
    return area;
  }
};

TEST_F(Drawing, ALongTextShrinksAndIsThenCutInsideItsRectangle) {
  Show(" [{name: Label, rect: {size: [150, 30]}, components: [{Text: {text: HHHH, size: 20, minSize: 10}}]}]");
  const auto label = ComponentOn<Text>("Label");
  const float fullHeight = DrawnBounds().size.y;

  label->SetText(std::string(15, 'H'));
  // Four corners for each of the 15 letters: the text was made smaller and nothing was cut.
  EXPECT_EQ(Frame().Vertices().size(), 15 * 4);
  EXPECT_LT(DrawnBounds().size.y, fullHeight);

  for (const bool wrap : {false, true}) {
    label->SetWrap(wrap);
    label->SetText(std::string(500, 'H'));
    // The union equals the rectangle only when nothing is drawn outside it.
    EXPECT_EQ(Union(DrawnBounds(), ScreenRect("Label")), ScreenRect("Label"));
  }
}

TEST_F(Drawing, MarkupIsReadOnlyWhereAskedFor) {
  Show(" [{name: Label, components: [Text]}]");
  const auto label = ComponentOn<Text>("Label");
  label->SetText("<color=#FF0000FF>A</color>B");
  // Markup is off by default, so the tags are ordinary text.
  EXPECT_EQ(label->PlainText(), label->GetText());

  label->SetMarkup(true);
  EXPECT_EQ(Frame().Vertices().front().color, (Color32{255, 0, 0, 255}));
  // The last vertex belongs to B, which follows the closing tag and so has the default colour
  // again.
  EXPECT_EQ(Frame().Vertices().back().color, Color32{});

  // Known tags vanish from the plain text, while malformed or unknown ones stay as written. After
  // <plain> tags are no longer read, so the <b> behind it survives. Escaped text must come back
  // whole even if it contains </plain> itself, and a byte that is not valid UTF-8 becomes the
  // replacement character.
  const std::pair<String, String> cases[] = {
      {"<b>5</b><icon=coin><sprite=app/title>", "5"},
      {"a < b <color=nope> <icon=nope> <", "a < b <color=nope> <icon=nope> <"},
      {"</color>x<plain><b>", "x<b>"},
      {Text::EscapeMarkup("</plain><color=red>x"), "</plain><color=red>x"},
      {"bad \xFF byte", "bad \uFFFD byte"},
  };
  for (const auto& [written, read] : cases) {
    label->SetText(written);
    EXPECT_EQ(label->PlainText(), read);
    EXPECT_FALSE(Frame().Vertices().empty());
  }
}

TEST_F(Drawing, ALocalisedLabelFollowsItsParametersAndTheLanguage) {
  Terms::Define("Test/won", {"{name} won {0}", "{0} — у {name}"});
  Terms::SetLanguage("English");
  Show(" [{name: Label, use: widgets/label}]");
  const auto label = ComponentOn<LocalizedText>("Label");
  label->SetTerm("Test/won");
  // The value looks like a placeholder itself. It must appear as given and not be filled with the
  // number 5 in a second pass.
  label->SetParameter("name", "{0}");
  label->SetNumber(5);
  EXPECT_THAT(probe::VisibleTexts().ToVector(), ElementsAre("{0} won 5"));

  // The language changes while the label is hidden, so it has to catch up when it is shown again.
  // The Russian text also uses the two parameters in the opposite order.
  ObjectNamed("Label")->Hide();
  Terms::SetLanguage("Russian");
  ObjectNamed("Label")->Show();
  EXPECT_THAT(probe::VisibleTexts().ToVector(), ElementsAre("5 — у {0}"));
}

TEST_F(Drawing, AnUnknownIconIsAMistakeInTheScene) {
  // A wrong icon name must stop the load with an error instead of leaving a button without its
  // icon.
  EXPECT_THROW(Show(" [{name: Go, use: widgets/button, icon: no-such-icon}]"), DocumentError);
}

TEST_F(Drawing, AFilledImageCoversItsShare) {
  Show(" [{name: Bar, rect: {size: 100}, components: [{Image: {sprite: app/title, slice: 10}}]}]");
  const auto image = ComponentOn<Image>("Bar");
  for (const FillMode fill : {FillMode::Left, FillMode::Top, FillMode::Clockwise, FillMode::CounterClockwise}) {
    // The shares include both ends, and 0.875 of a turn stops between two quarters. The sprite is
    // sliced, so the fill has to cut through borders and middle alike.
    for (const float share : {0.0f, 0.25f, 0.5f, 0.875f, 1.0f}) {
      image->SetFill(fill);
      image->SetFillAmount(share);
      // The full area is 10000, so the tolerance is one hundredth of the whole image.
      EXPECT_NEAR(DrawnArea(), 100 * 100 * share, 100) << static_cast<int>(fill);
    }
  }
  image->SetFill(FillMode::Clockwise);
  image->SetFillAmount(0.25f);
  // The image is centred on (640, 360) and reaches 50 each way, so a clockwise quarter must fill
  // exactly one quadrant, with a corner at the centre.
  EXPECT_EQ(DrawnBounds(), (Rect{{640, 360}, {50, 50}}));
}

TEST_F(Drawing, RowsShareDrawCallsButNeverChangeWhatCoversWhat) {
  Show(R"(
  - name: List
    use: widgets/column
    children:
      - name: Row
        use: widgets/card
        rect: {size: [0, 50]}
        children:
          - {name: Avatar, use: widgets/picture, sprite: app/title, rect: {anchor: left, size: 50}}
          - {name: Name, use: widgets/label, text: Vega, align: center})");
  for (int i = 0; i < 9; ++i) Instantiate(ObjectNamed("Row"), ObjectNamed("List"));
  // Ten rows of a card, a picture and a label need just two calls, because the centred names do
  // not touch the pictures and can be drawn before them.
  EXPECT_EQ(Frame().Draws().size(), 2);

  // Now one name lies over its picture and must be drawn after it, which takes a further call with
  // the atlas texture.
  ComponentOn<Text>("Name")->SetAlign(Alignment::Left);
  const auto draws = Frame().Draws();
  ASSERT_GE(draws.size(), 3);
  EXPECT_EQ(draws[2].texture, Atlas::Get().GetTexture());
}

TEST_F(Drawing, AMeshJoinsAnEarlierCallPastOnesThatOnlySurroundIt) {
  // The two pictures make one call that spans the screen, though neither lies under the middle label.
  Show(R"(
  - {name: Title, use: widgets/label, text: Days, rect: {anchor: top, size: [300, 40]}}
  - {name: Left, use: widgets/picture, sprite: app/title, rect: {anchor: left, size: 100}}
  - {name: Right, use: widgets/picture, sprite: app/title, rect: {anchor: right, size: 100}}
  - {name: Middle, use: widgets/label, text: Vega, rect: {size: [100, 40]}})");
  auto draws = Frame().Draws();
  // Both labels share the first call. Middle may join it past the pictures, because their joint
  // bounds cover it but neither picture does.
  ASSERT_EQ(draws.size(), 2);
  EXPECT_EQ(draws[0].texture, Atlas::Get().GetTexture());

  // One that lies on a picture is still drawn after it.
  Instantiate(ObjectNamed("Middle"), ObjectNamed("Right"));
  draws = Frame().Draws();
  ASSERT_EQ(draws.size(), 3);
  EXPECT_EQ(draws[2].texture, Atlas::Get().GetTexture());
}

TEST_F(Drawing, AFullAtlasStartsAfresh) {
  Show(R"(
  - {name: Small, components: [{Text: {text: x}}]}
  - {name: Huge, components: [{Text: {text: WM, align: center}}]})");
  const uint32_t generation = Atlas::Get().Generation();
  // Each new size needs new glyphs, which fill the atlas until its generation changes. The limit
  // of 400 turns an atlas that never fills into a failure instead of an endless loop.
  for (float size = 300; Atlas::Get().Generation() == generation; ++size) {
    ASSERT_LT(size, 400);
    ComponentOn<Text>("Huge")->SetSize(size);
    Frame();
  }
  // Small comes first in the scene, so the front vertex is its own. It did not change itself, yet
  // its glyph has a new place after the restart.
  const Vector2 painted = World::System<Overlay>().Collect().Vertices().front().uv;
  // Changing the alpha makes Small build its mesh again. Equal coordinates show that the frame
  // before already used the new place and not a stale one.
  ComponentOn<Text>("Small")->SetAlpha(0.5f);
  EXPECT_EQ(Frame().Vertices().front().uv, painted);
}

TEST_F(Drawing, TheAtlasGrowsOnceBeforeItStartsAfresh) {
  Show(" [{name: Huge, components: [{Text: {text: WM}}]}]");
  // Holds the side at the start and after each change of generation: 1024, then 2048 when it
  // grows, then 2048 again when it is full and starts over at the same size.
  std::vector<int> sides = {Atlas::Get().GetTexture()->Width()};
  for (float size = 200; sides.size() < 3; size += 10) {
    ASSERT_LT(size, 1000);
    const uint32_t generation = Atlas::Get().Generation();
    ComponentOn<Text>("Huge")->SetSize(size);
    Frame();
    if (Atlas::Get().Generation() != generation) sides.push_back(Atlas::Get().GetTexture()->Width());
  }
  EXPECT_THAT(sides, testing::ElementsAre(1024, 2048, 2048));
  // The plain white that solid shapes use follows the new size.
  EXPECT_EQ(Atlas::WhiteUv(), Vector2(2.0f / 2048));
}

TEST_F(Drawing, TheGalleryIsCheapWhileIdle) {
  SceneLoader::Load("Gallery", LoadMode::Additive);
  // Puts the focus in a field, so the idle frames include one that is being edited.
  Tap("Password");
  const auto run = [&] {
    for (int frame = 0; frame < 70; ++frame) {
      Step();
      Frame();
    }
  };
  // The first run lets things made on first use come into being; only the second is counted, and
  // it must allocate nothing.
  run();
  const AllocationCount allocations;
  run();
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_LE(Frame().Draws().size(), 10);
}

}  // namespace
}  // namespace tarvil
