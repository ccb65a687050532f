/*
 * Draws small scenes into a headless window, reads the picture back and compares single pixels
 * with the colours worked out by hand. Cards are quads in the world seen by the fixture's camera,
 * and panels are flat quads in the overlay, measured in pixels; tests combine them to check order,
 * blending, textures, light and effects. Where a picture alone cannot tell, they also ask for the
 * number of draw calls or for what a texture holds on the device. The positions rest on the
 * window's side and the camera's angle, so changing either moves nearly every expected pixel.
 */
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/platform/window/application.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/post_effect.h"
#include "engine/render/effects/projector.h"
#include "engine/render/internal/gpu_copies.h"
#include "engine/render/internal/overlay_pass.h"
#include "engine/render/lighting.h"
#include "engine/render/overlay.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "scene_support/scene_source.h"

namespace tarvil {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
// At 90 degrees the view is as wide as twice the distance: 10 units at distance 5, which over 100
// pixels gives the 10 pixels per unit that the tests count with.
constexpr int kSide = 100;

// Compares red, green and blue, each within 6 steps of 255, which leaves room for rounding in
// blends. Alpha is left out, so a wrong alpha in the picture goes unnoticed here.
MATCHER_P(Looks, expected, "looks #" + expected.ToHex()) {
  constexpr int kTolerance = 6;
  const Color32 wanted = Color32::Of(expected);
  *result_listener << fmt::format("is ({}, {}, {})", arg.r, arg.g, arg.b);
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= kTolerance;
}

/// A square window with a camera of 90 degrees at the origin: a point (x, y, 5) shows at pixel (50 + 10x, 50 + 10y).
class Picture : public testing::Test {
 protected:
  Picture() { camera->fieldOfView = 90; }

  // Runs while the application still exists, as the fixture's members are destroyed only
  // afterwards. A graphics error raised during a test fails it even if every pixel was right.
  void TearDown() override { EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}); }

  // Makes an object at the given position and returns the new component; the object itself is
  // reached through its sceneObject.
  template <class T>
  static Handle<T> Spawn(Vector3 position = {}) {
    const auto object = SceneObject::Create("Object");
    object->SetPosition(position);
    return object->AddComponent<T>();
  }

  // A square of the given side, unlit so that its colour arrives in the picture unchanged. At
  // distance 5 a side of 4 covers 40 pixels.
  static Handle<MeshRenderer> Card(Vector3 position, float side, Color color) {
    const auto card = Spawn<MeshRenderer>(position);
    card->sceneObject->SetLocalScale(Vector3(side));
    card->mesh = Mesh::Quad();
    // The card gets a material of its own before anything is set on it, so that colouring one card
    // does not colour the others.
    card->OwnMaterial()->shader = Shader::Unlit;
    card->material->color = color;
    card->material->blending = color.a < 1 ? Blending::Alpha : Blending::Opaque;
    return card;
  }

  static void Panel(int order, Rect rect, Color color, const Ref<Texture>& texture = {},
                    std::optional<Rect> clip = {}) {
    // The panel is not drawn once but added again for each picture, until the subscriptions are
    // cleared. The values are captured by copy because the function has long returned by then.
    World::System<Overlay>().filling.Subscribe([=](OverlayBatch* batch) {
      // Turns a corner from 0 to 1 into a pixel position and uses the same pair as texture
      // coordinates, so (0, 0) is the lower left of both the rectangle and the texture.
      const auto corner = [&](float u, float v) {
        return OverlayVertex{rect.min + rect.size * Vector2(u, v), {u, v}, Color32::Of(color)};
      };
      batch->SetOrder(order);
      batch->SetClip(clip);
      batch->AddQuads(texture, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    });
  }

  // Takes a new picture on each call, so a change made between two calls shows in the second
  // without running a frame.
  static Color32 At(int x, int y) { return Screen::Capture()->Pixels().At(x, y); }

  // The application must come before the camera: members are built in this order, and spawning the
  // camera needs the world to be there.
  Application application{{.width = kSide, .height = kSide, .headless = true}};
  Handle<Camera> camera = Spawn<Camera>();
};

TEST_F(Picture, CanvasesAndCamerasComposeByOrder) {
  camera->order = 5;
  // Clearing only the depth keeps what was drawn before this camera. With a colour clear the red
  // panel of order 4 would vanish behind it.
  camera->clear = CameraClear::Depth;
  Card({0, 0, 5}, 4, kGreen);
  // Has the camera's own order and still lies over the card. The clip cuts it at half height, so
  // (40, 60) stays green, while (40, 40) mixes half blue with half green.
  Panel(5, {{0, 0}, {50, 100}}, kBlue.WithAlpha(0.5f), {}, Rect{{0, 0}, {100, 50}});
  Panel(4, {{0, 0}, {100, 100}}, kRed);

  EXPECT_THAT(At(90, 90), Looks(kRed));
  EXPECT_THAT(At(40, 60), Looks(kGreen));
  EXPECT_THAT(At(40, 40), Looks(Color{0, 0.5f, 0.5f}));
}

TEST_F(Picture, ATextureShowsUprightAndFollowsItsRegions) {
  const auto texture = MakeRef<Texture>(Bitmap(10, 10, Color32::Of(kRed)));
  Panel(0, {{0, 0}, {100, 100}}, Color(), texture);
  EXPECT_THAT(At(90, 90), Looks(kRed));

  // The look just before has already sent the texture, so these regions must reach a copy on the
  // device. One texel covers 10 pixels, so this one fills the upper right quarter.
  texture->SetRegion(5, 5, Bitmap(5, 5, Color32::Of(kBlue)));
  // A region replaces texels and does not blend with them: half green over the black background
  // gives 0.5, with no red left from below.
  texture->SetRegion(0, 0, Bitmap(3, 3, Color32::Of(kGreen.WithAlpha(0.5f))));
  EXPECT_THAT(At(90, 90), Looks(kBlue));
  EXPECT_THAT(At(10, 90), Looks(kRed));
  EXPECT_THAT(At(10, 10), Looks(Color{0, 0.5f, 0}));
}

TEST_F(Picture, ALargeTextureFollowsRegionsThatSpanSeveralBandsOfRows) {
  const auto texture = MakeRef<Texture>(Bitmap(400, 400, Color32::Of(kRed)));
  Panel(0, {{0, 0}, {100, 100}}, Color(), texture);
  EXPECT_THAT(At(50, 90), Looks(kRed));

  // Four rows of the texture make one row of pixels. Rows 0 to 249 turn green, up to pixel 62, and
  // rows from 300 blue, from pixel 75, so at 70 the untouched red must still show between them.
  texture->SetRegion(0, 0, Bitmap(400, 250, Color32::Of(kGreen)));
  texture->SetRegion(0, 300, Bitmap(400, 100, Color32::Of(kBlue)));
  EXPECT_THAT(At(50, 10), Looks(kGreen));
  EXPECT_THAT(At(50, 60), Looks(kGreen));
  EXPECT_THAT(At(50, 70), Looks(kRed));
  EXPECT_THAT(At(50, 90), Looks(kBlue));
}

TEST_F(Picture, ACoverageTextureShowsItsAlphaInTheColourItIsDrawnWith) {
  // Rows of ten bytes on the device, which no alignment of four lines up.
  Bitmap coverage(10, 10, Color32{255, 255, 255, 0});
  // Gives the right five columns full alpha, while the left five keep none. Only that alpha should
  // show, in the red of the panel that draws it.
  for (int y = 0; y < 10; ++y) std::ranges::fill(coverage.Row(y).subspan(5), Color32{});
  const auto texture = MakeRef<Texture>(std::move(coverage));
  texture->isCoverage = true;
  Panel(0, {{0, 0}, {100, 100}}, kBlue);
  Panel(1, {{0, 0}, {100, 100}}, kRed, texture);
  EXPECT_THAT(At(10, 50), Looks(kBlue));
  EXPECT_THAT(At(90, 50), Looks(kRed));

  // An alpha of 128 is about half, so the red panel mixes evenly with the blue one below.
  texture->SetRegion(0, 0, Bitmap(3, 3, Color32{255, 255, 255, 128}));
  EXPECT_THAT(At(10, 10), Looks(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(At(10, 90), Looks(kBlue));
  EXPECT_THAT(At(90, 10), Looks(kRed));
}

TEST_F(Picture, ATextureMadeAsCoverageShowsTheAlphaOfItsRegionsAlsoAfterAResize) {
  const auto texture = Texture::Coverage(10, 10);
  EXPECT_TRUE(texture->Pixels().Pixels().empty()) << "only the alpha is kept";
  Panel(0, {{0, 0}, {100, 100}}, kBlue);
  Panel(1, {{0, 0}, {100, 100}}, kRed, texture);

  // The colour of what is stored counts for nothing, only its alpha.
  texture->SetRegion(0, 0, Bitmap(10, 10, Color32{0, 255, 0, 0}));
  texture->SetRegion(0, 0, Bitmap(5, 10, Color32{0, 255, 0, 255}));
  // Covers only the upper right. The lower right keeps the zero alpha from the first region, so
  // blue shows at (90, 10).
  texture->SetRegion(5, 5, Bitmap(5, 5, Color32{0, 0, 255, 128}));
  EXPECT_THAT(At(10, 50), Looks(kRed));
  EXPECT_THAT(At(90, 10), Looks(kBlue));
  EXPECT_THAT(At(90, 90), Looks(Color{0.5f, 0, 0.5f}));
  // 8 + 3 reaches past the 10 columns and rows. The call throws, and the expectations that follow
  // rely on the texture being as it was.
  EXPECT_THROW(texture->SetRegion(8, 8, Bitmap(3, 3)), std::out_of_range);

  // Only the new region goes to the device, and what went before stays there beside it.
  texture->SetRegion(0, 0, Bitmap(5, 5, Color32{255, 255, 255, 0}));
  EXPECT_THAT(At(10, 10), Looks(kBlue));
  EXPECT_THAT(At(10, 90), Looks(kRed));
  EXPECT_THAT(At(90, 90), Looks(Color{0.5f, 0, 0.5f}));

  texture->ResizeCoverage(20, 20);
  EXPECT_EQ(texture->Size(), Vector2(20, 20));
  // Both halves are written anew after the resize, so nothing here depends on what a resize does
  // with the old content.
  texture->SetRegion(0, 0, Bitmap(10, 20, Color32{255, 255, 255, 0}));
  texture->SetRegion(10, 0, Bitmap(10, 20, Color32{}));
  EXPECT_THAT(At(10, 50), Looks(kBlue));
  EXPECT_THAT(At(90, 50), Looks(kRed));
}

TEST_F(Picture, ADecodedPictureIsReadAgainFromItsFileWhenItGoesToTheDevice) {
  Bitmap picture(10, 10, Color32::Of(kRed));
  for (int y = 0; y < 10; ++y) std::ranges::fill(picture.Row(y).subspan(5), Color32::Of(kBlue));
  const auto texture = Texture::Decode(picture.EncodePng());
  // The decoded pixels are not kept in memory, yet the size is known. The same is asked again
  // after drawing, since the upload must not leave a copy behind either.
  EXPECT_TRUE(texture->Pixels().Pixels().empty());
  EXPECT_EQ(texture->Size(), Vector2(10, 10));

  Panel(0, {{0, 0}, {100, 100}}, Color(), texture);
  EXPECT_THAT(At(10, 50), Looks(kRed));
  EXPECT_THAT(At(90, 50), Looks(kBlue));
  EXPECT_TRUE(texture->Pixels().Pixels().empty());

  // A change keeps what the file held around it.
  texture->SetRegion(0, 0, Bitmap(5, 5, Color32::Of(kGreen)));
  EXPECT_THAT(At(10, 10), Looks(kGreen));
  EXPECT_THAT(At(10, 90), Looks(kRed));
  EXPECT_THAT(At(90, 50), Looks(kBlue));
}

TEST_F(Picture, AnInterfacePictureOutOfSightForAWhileLetsGoOfItsCopyAndIsReadAgainWhenShown) {
  Bitmap picture(10, 10, Color32::Of(kRed));
  for (int y = 0; y < 10; ++y) std::ranges::fill(picture.Row(y).subspan(5), Color32::Of(kBlue));
  const auto texture = Texture::Decode(picture.EncodePng());
  const auto drawn = MakeRef<Texture>(Bitmap(2, 2, Color32::Of(kGreen)));
  bool isShown = true;
  // Captures by reference, so flipping isShown changes the next picture. Panel would not do, as it
  // adds its quad to every picture.
  World::System<Overlay>().filling.Subscribe([&](OverlayBatch* batch) {
    const auto quad = [&](const Ref<Texture>& shown, Rect rect) {
      const auto corner = [&](float u, float v) {
        return OverlayVertex{rect.min + rect.size * Vector2(u, v), {u, v}, Color32::Of(Color::White())};
      };
      batch->AddQuads(shown, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    };
    if (isShown) quad(texture, {{0, 0}, {100, 50}});
    quad(drawn, {{0, 50}, {100, 50}});
  });
  EXPECT_THAT(At(10, 20), Looks(kRed));
  EXPECT_TRUE(GpuTexture::IsCurrent(*texture));

  isShown = false;
  // Half a second out of sight is too short to let go, and one more second, 1.5 in all, is enough.
  // Each step is followed by a look, whose pixel does not matter, because a picture has to be
  // drawn for the change to happen.
  World::Current().Step(0.5);
  At(0, 0);
  EXPECT_TRUE(GpuTexture::IsCurrent(*texture)) << "not yet";
  World::Current().Step(1);
  At(0, 0);
  EXPECT_FALSE(GpuTexture::IsCurrent(*texture));
  EXPECT_TRUE(GpuTexture::IsCurrent(*drawn)) << "one drawn all the while, and one with no file to read again, stay";

  // The file is decoded and sent again within the very next picture, so there is no frame in which
  // the texture is missing.
  isShown = true;
  EXPECT_THAT(At(10, 20), Looks(kRed));
  EXPECT_THAT(At(90, 20), Looks(kBlue));
  EXPECT_THAT(At(50, 80), Looks(kGreen));
}

TEST_F(Picture, APictureDrawnSmallShowsTheMeanOfItsPixelsWithTheirAlphaMultipliedIn) {
  // Every other column is opaque red; those between are white and fully transparent, which must not show.
  for (const glm::ivec2& size : {glm::ivec2(37, 21), glm::ivec2(1, 9), glm::ivec2(9, 1), glm::ivec2(64, 64)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Bitmap picture(size.x, size.y, Color32::Of(kRed));
    for (int y = 0; y < size.y; ++y) {
      for (int x = 1; x < size.x; x += 2) picture.At(x, y) = Color32::Of(Color::White().WithAlpha(0));
    }
    const auto texture = Texture::Decode(picture.EncodePng());
    ASSERT_TRUE(texture->mipmaps);
    // Without this the panels of the sizes before would still be drawn, along with their textures.
    World::System<Overlay>().filling.Clear();
    // At 100 by 70 even the 64 by 64 picture is drawn larger than its size, so its first column
    // must show as pure red.
    Panel(0, {{0, 0}, {100, 70}}, Color(), texture);
    Panel(0, {{85, 85}, {2, 2}}, Color(), texture);

    // A single column has no transparent neighbours and stays fully red. Otherwise about half the
    // columns count; were the colour not weighted by alpha, the hidden white would add green and
    // blue to the mean.
    const float red = size.x == 1 ? 1.0f : 0.5f;
    EXPECT_THAT(At(86, 86), Looks(Color{red, 0, 0}));
    EXPECT_THAT(At(0, 25), Looks(kRed));
  }
}

TEST_F(Picture, APictureHoldsItsSmallerLevelsOnlyOnceItIsDrawnSmallerThanItsSize) {
  Bitmap picture(20, 20, Color32::Of(kRed));
  for (int y = 0; y < 20; ++y) {
    for (int x = 1; x < 20; x += 2) picture.At(x, y) = Color32::Of(kBlue);
  }
  const auto texture = Texture::Decode(picture.EncodePng());
  bool isSmall = false;
  World::System<Overlay>().filling.Subscribe([&](OverlayBatch* batch) {
    // 20 by 20 is one texel per pixel, where the red and blue columns can be told apart; 5 by 5
    // squeezes four columns into each pixel.
    const Rect rect = isSmall ? Rect{{80, 80}, {5, 5}} : Rect{{0, 0}, {20, 20}};
    const auto corner = [&](float u, float v) {
      return OverlayVertex{rect.min + rect.size * Vector2(u, v), {u, v}, Color32::Of(Color::White())};
    };
    batch->AddQuads(texture, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
  });
  EXPECT_THAT(At(2, 5), Looks(kRed));
  EXPECT_THAT(At(3, 5), Looks(kBlue));
  EXPECT_EQ(GpuTexture::LevelsOf(*texture), 1) << "drawn at its size";

  isSmall = true;
  EXPECT_THAT(At(82, 82), Looks(Color{0.5f, 0, 0.5f})) << "the mean, from the smaller levels sent with it";
  // The sides 20, 10, 5, 2 and 1 make five levels.
  EXPECT_EQ(GpuTexture::LevelsOf(*texture), 5);

  // A mesh's texture may lie at any distance.
  const auto mesh = MakeRef<Texture>(Bitmap(4, 4, Color32::Of(kGreen)));
  mesh->mipmaps = true;
  // The card covers 20 pixels, so its 4 texels are drawn larger than their size, and still all
  // three levels, 4, 2 and 1, are expected.
  Card({0, 0, 5}, 2, Color::White())->material->texture = mesh;
  EXPECT_THAT(At(50, 50), Looks(kGreen));
  EXPECT_EQ(GpuTexture::LevelsOf(*mesh), 3);
}

// Needs no window, as it only compares distances in pixels with distances in texels of a 64 by 64
// picture. One squeezed direction is enough: 500 pixels wide but 40 high for 64 rows counts as
// smaller. A quarter of the picture on 16 pixels is at its size, since 0.25 times 64 is 16, and a
// triangle whose corners share one point of the picture is never smaller.
TEST(PictureScale, TellsATriangleThatShowsItsPictureSmallerThanItsSize) {
  const auto corner = [](Vector2 position, Vector2 uv) { return OverlayVertex{position, uv, {}}; };
  const struct {
    const char* name;
    std::array<Vector2, 3> positions;
    std::array<Vector2, 3> uvs;
    bool isSmaller;
  } cases[] = {
      {"at its size", {{{10, 10}, {10, 74}, {74, 74}}}, {{{0, 0}, {0, 1}, {1, 1}}}, false},
      {"larger", {{{0, 0}, {0, 200}, {300, 200}}}, {{{0, 0}, {0, 1}, {1, 1}}}, false},
      {"half as large", {{{0, 0}, {0, 32}, {32, 32}}}, {{{0, 0}, {0, 1}, {1, 1}}}, true},
      {"wider but squeezed in height", {{{0, 0}, {0, 40}, {500, 40}}}, {{{0, 0}, {0, 1}, {1, 1}}}, true},
      {"turned a quarter at its size", {{{0, 0}, {64, 0}, {64, -64}}}, {{{0, 0}, {0, 1}, {1, 1}}}, false},
      {"mirrored at its size", {{{64, 0}, {64, 64}, {0, 64}}}, {{{0, 0}, {0, 1}, {1, 1}}}, false},
      {"a part of it, at its size", {{{0, 0}, {0, 16}, {16, 16}}}, {{{0, 0}, {0, 0.25f}, {0.25f, 0.25f}}}, false},
      {"one point of it", {{{0, 0}, {0, 8}, {8, 8}}}, {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}}, false},
  };
  for (const auto& [name, positions, uvs, isSmaller] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ShowsSmaller(corner(positions[0], uvs[0]), corner(positions[1], uvs[1]), corner(positions[2], uvs[2]),
                           {64, 64}),
              isSmaller);
  }
}

TEST_F(Picture, DepthBacksAndBlendingDecideWhatShows) {
  // Spawned first and still expected to blend over the green card behind it, so the result must
  // not depend on the order in which cards are made.
  Card({0, 0, 4}, 1, kBlue.WithAlpha(0.5f));
  Card({0, 0, 5}, 4, kGreen);
  Card({0, 0, 6}, 10, kRed);
  // Nearest of all and large enough to fill the window. It is turned around, so only if backs were
  // drawn would it hide everything else.
  Card({0, 0, 3}, 10, Color())->sceneObject->SetLocalEulerAngles({0, 180, 0});
  // A negative scale mirrors the quad and reverses the winding of its triangles, yet it must still
  // count as seen from the front.
  Card({3, 3, 5}, 1, kBlue)->sceneObject->SetLocalScale({-1, 1, 1});

  EXPECT_THAT(At(50, 50), Looks(Color{0, 0.5f, 0.5f}));
  EXPECT_THAT(At(65, 50), Looks(kGreen));
  EXPECT_THAT(At(80, 50), Looks(kRed));
  EXPECT_THAT(At(80, 80), Looks(kBlue));
}

// Of the five cards only the first may be drawn. The others lie behind the camera, far to the side
// (20 units is pixel 250), in a masked layer or are disabled; the draw count shows that they are
// skipped, not just hidden.
TEST_F(Picture, OnlyWhatIsInViewAndInTheMaskIsDrawn) {
  camera->cullingMask = LayerMask::All().Without(Layer::Figures);
  Card({0, 0, 5}, 1, kRed);
  Card({0, 0, -5}, 1, kRed);
  Card({20, 0, 5}, 1, kRed);
  Card({0, 0, 4}, 1, kGreen)->sceneObject->layer = Layer::Figures;
  Card({0, 0, 3}, 1, kGreen)->SetEnabled(false);

  EXPECT_THAT(At(50, 50), Looks(kRed));
  EXPECT_EQ(RenderSystem::Get().Stats().drawCalls, 1);
}

TEST_F(Picture, SmallMeshesOfOneMaterialAreDrawnTogetherAndLookAsEachAlone) {
  const auto sun = Spawn<Light>();
  sun->color = {0.8f, 0.6f, 0};
  sun->ambient = Color{0, 0, 0.3f};
  sun->sceneObject->SetEulerAngles({20, 60, 0});
  // Lit, so that a part turned wrongly or a normal left in its mesh shows in its shade.
  const auto paint = MakeRef<Material>();
  paint->gloss = 0;
  // All parts share one material, which is what allows them to be drawn together.
  const auto part = [&](Vector3 position, Vector3 scale, Vector3 angles, const Ref<Mesh>& mesh) {
    const auto renderer = Spawn<MeshRenderer>(position);
    renderer->sceneObject->SetLocalScale(scale);
    renderer->sceneObject->SetLocalEulerAngles(angles);
    renderer->mesh = mesh;
    renderer->material = paint;
    return renderer;
  };
  const std::vector<Handle<MeshRenderer>> parts = {
      part({-2.5f, 2, 5}, Vector3(1.5f), {30, 40, 0}, Mesh::Box()),
      part({2.5f, 2, 5}, {2, 1, 1.5f}, {-20, 10, 15}, Mesh::Box()),
      part({-2.5f, -2, 5}, {-1.5f, 1.5f, 1.5f}, {0, 35, 0}, Mesh::Box()),
      part({2.5f, -2, 5}, {1.5f, -1.5f, 1.5f}, {10, -30, 0}, Mesh::Box()),
      // Turned away, so that only its back would show.
      part({0, 0, 5}, Vector3(1.5f), {0, 180, 0}, Mesh::Quad()),
  };
  // The first four points lie on the boxes, the fifth on the quad that is turned away and the last
  // on bare background, which serves as the reference for the others.
  const std::array<glm::ivec2, 6> probes = {{{25, 70}, {75, 70}, {25, 30}, {75, 30}, {50, 50}, {20, 50}}};
  const auto look = [&] {
    const Bitmap picture = RenderSystem::Get().Capture();
    std::vector<Color32> seen;
    for (const glm::ivec2& at : probes) seen.push_back(picture.At(at.x, at.y));
    return seen;
  };

  // Must come before the statistics are read, as they describe the picture drawn last.
  const std::vector<Color32> together = look();
  // The plain ones in one draw, the mirrored ones in another.
  EXPECT_EQ(RenderSystem::Get().Stats().drawCalls, 2);
  for (size_t i = 0; i < 4; ++i) EXPECT_NE(together[i], together[5]) << i;
  EXPECT_EQ(together[4], together[5]);

  // A copy for each part looks the same but is a different material, so nothing can be joined and
  // five parts take five draws.
  for (const auto& renderer : parts) renderer->material = paint->Copy();
  const std::vector<Color32> alone = look();
  EXPECT_EQ(RenderSystem::Get().Stats().drawCalls, 5);
  for (size_t i = 0; i < probes.size(); ++i) {
    const Color32 a = together[i], b = alone[i];
    // One step of 255 is allowed for rounding; a wrong normal or a wrong turn would change the
    // shade by more.
    EXPECT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1) << i;
  }
}

TEST_F(Picture, TheSunLightsItsLayersAndDistanceHazes) {
  const auto card = Card({0, 0, 5}, 4, Color());
  card->material->shader = Shader::Lit;
  // Without gloss there is no highlight, so the shade comes from the sun's angle alone.
  card->material->gloss = 0;
  const auto sun = Spawn<Light>();
  sun->color = {0.8f, 0, 0};
  sun->ambient = Color::Black();
  // A second light that is meant only for the preview layer; if it reached the card, the colour
  // below would be brighter.
  Spawn<Light>()->cullingMask = LayerMask::Of(Layer::Preview);
  EXPECT_THAT(At(50, 50), Looks(sun->color));
  sun->sceneObject->SetEulerAngles({0, 60, 0});
  // Turned by 60 degrees the sun gives its cosine, one half, so 0.8 becomes 0.4.
  EXPECT_THAT(At(50, 50), Looks(Color{0.4f, 0, 0}));

  const auto weather = Spawn<Environment>();
  weather->horizon = kBlue;
  weather->fogStart = 0;
  weather->fogEnd = 10;
  // The card is 5 away in a fog from 0 to 10, so it is half hazed: 0.4 red falls to 0.2, and 0.5
  // of the blue horizon is added.
  EXPECT_THAT(At(50, 50), Looks(Color{0.2f, 0, 0.5f}));
  EXPECT_THAT(At(5, 5), Looks(kBlue));
  weather->fog = false;
  EXPECT_THAT(At(50, 50), Looks(Color{0.4f, 0, 0}));
}

TEST_F(Picture, ACameraKeepsToItsViewportOrItsTexture) {
  Card({0, 2.5f, 5}, 5, kGreen);
  camera->backgroundColor = kRed;
  // The lower right quarter, 50 pixels wide, so a unit at distance 5 is 5 pixels. The card then
  // spans 62 to 87 across and 25 to 50 up, with red below it and nothing drawn outside the
  // viewport.
  camera->viewport = {{0.5f, 0}, {0.5f, 0.5f}};
  EXPECT_THAT(At(75, 40), Looks(kGreen));
  EXPECT_THAT(At(75, 10), Looks(kRed));
  EXPECT_THAT(At(25, 10), Looks(Color::Black()));

  camera->viewport = {{0, 0}, {1, 1}};
  camera->order = 10;
  camera->targetTexture = MakeRef<RenderTexture>(32, 32);
  // Shows the texture in the upper left quarter. The camera now draws into it and no longer into
  // the window, so (75, 40) stays black.
  Panel(0, {{0, 50}, {50, 50}}, Color(), camera->targetTexture);
  // The same points are checked at both sizes, as a resize must change only the sharpness and not
  // where things lie.
  for (const int side : {32, 64}) {
    camera->targetTexture->Resize(side, side);
    EXPECT_THAT(At(25, 90), Looks(kGreen));
    EXPECT_THAT(At(25, 60), Looks(kRed));
    EXPECT_THAT(At(75, 40), Looks(Color::Black()));
  }
}

TEST_F(Picture, ASmallerScaleAndThePostEffectKeepThePictureInPlace) {
  camera->backgroundColor = kBlue;
  // Covers 65 to 85 across. Half the render scale must not move or shrink it in the window.
  Card({2.5f, 0, 5}, 2, Color());
  camera->renderScale = 0.5f;
  EXPECT_THAT(At(75, 50), Looks(Color()));
  EXPECT_THAT(At(99, 99), Looks(kBlue));

  const auto effect = camera->sceneObject->AddComponent<PostEffect>();
  effect->aberration = 0.1f;
  // Four pixels outside the card's edge, where red is shifted outwards from the white card but
  // green is not; with the blue background this makes magenta.
  EXPECT_THAT(At(89, 50), Looks(Color{1, 0, 1}));
  effect->SetEnabled(false);
  EXPECT_THAT(At(89, 50), Looks(kBlue));
}

TEST_F(Picture, ADecalStaysWithinItsSlabAndOnItsSurface) {
  const auto near = Card({-2, 0, 5}, 4, kRed);
  Card({0, 0, 6}, 12, kGreen);
  // At distance 5 its square spans pixels 30 to 70. The near card ends at pixel 50, so (48, 50)
  // takes the decal, while (52, 50) sees the far card at 6, outside the slab, and stays green. On
  // the near card, (20, 50) lies beside the square.
  const auto decal = Spawn<Projector>({0, 0, 4.5f});
  decal->size = 4;
  decal->color = kBlue;
  EXPECT_THAT(At(48, 50), Looks(kBlue));
  EXPECT_THAT(At(52, 50), Looks(kGreen));
  EXPECT_THAT(At(20, 50), Looks(kRed));

  near->sceneObject->SetPosition({1, 0, 5});
  EXPECT_THAT(At(78, 50), Looks(kBlue));
  near->sceneObject->DestroyNow();
  EXPECT_THAT(At(78, 50), Looks(kGreen));
}

TEST_F(Picture, LinesAndParticlesFaceTheCamera) {
  const auto line = Spawn<LineRenderer>({0, 3, 5});
  line->points = {{-3, 0, 0}, {3, 0, 0}};
  // Two units wide at distance 5, so the line fills rows 70 to 90 around its height of 80 and runs
  // from pixel 20 to 80 across.
  line->startWidth = line->endWidth = 2;
  line->startColor = line->endColor = kRed;
  const auto puff = Spawn<ParticleSystem>({0, -2, 5});
  // Without speed the particle stays where the system is, at pixel (50, 30), so the place to look
  // at is known.
  puff->speed = {};
  puff->size = {2, 2};
  puff->startColor = puff->endColor = kGreen;
  // Particles appear as the world advances, so a frame has to run before the picture is taken.
  application.RunFrame();

  EXPECT_THAT(At(30, 80), Looks(kRed));
  EXPECT_THAT(At(10, 80), Looks(Color::Black()));
  EXPECT_THAT(At(50, 30), Looks(kGreen));
}

TEST_F(Picture, AModelWorksAsATemplateAndItsCamouflageCanBeSwapped) {
  LoadSceneSource(R"(
- {name: Soldier, use: battle/figure, position: [0, -1, 1.5], overrides: {Rifle: {active: false}}}
)");
  const auto countOf = [](Color color) {
    const Bitmap picture = RenderSystem::Get().Capture();
    // Counts exact matches with no tolerance, which works because the paint is unlit and ignores
    // the vertex colours.
    return std::ranges::count(picture.Pixels(), Color32::Of(color));
  };
  const auto paint = MakeRef<Material>();
  paint->shader = Shader::Unlit;
  paint->vertexColors = false;
  paint->color = kBlue;
  for (const auto& piece : ObjectNamed("Soldier")->GetComponentsInChildren<MeshRenderer>()) piece->material = paint;
  // With no replacement named, the paint covers all the pieces, and this count is the measure for
  // the next one.
  const auto whole = countOf(kBlue);
  // From here on the paint takes the place of only the material called "camo". The rest of the
  // figure shows its own again, so the blue must shrink but stay above a quarter.
  paint->replaces = "camo";

  EXPECT_FALSE(ObjectNamed("Rifle")->IsActiveSelf());
  EXPECT_GT(countOf(kBlue), whole / 4);
  EXPECT_LT(countOf(kBlue), whole);
}

// Mesh and texture are made before any window exists and are used in two applications, one after
// the other. What the first run sent to the device is gone with its context, so the second has to
// send it again and not trust what the assets remember.
TEST(Assets, OutliveTheContextThatDrewThem) {
  const auto mesh = Mesh::Quad();
  mesh->Parts().front().material->shader = Shader::Unlit;
  mesh->Parts().front().material->texture = MakeRef<Texture>(Bitmap(1, 1, Color32::Of(kGreen)));
  for (int run = 0; run < 2; ++run) {
    const Application application({.width = kSide, .height = kSide, .headless = true});
    SceneObject::Create("Card")->AddComponent<MeshRenderer>()->mesh = mesh;
    SceneObject::Create("Eye")->AddComponent<Camera>()->sceneObject->SetPosition({0, 0, -1});
    EXPECT_THAT(RenderSystem::Get().Capture().At(50, 50), Looks(kGreen));
  }
}

}  // namespace
}  // namespace tarvil
