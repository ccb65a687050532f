/*
 * Bakes small recipes in a temporary folder and checks what comes out: files, error lines, meshes,
 * poses, pixels and samples. Tests put YAML text under `source`, then either bake the whole folder
 * and read results from `baked`, or build one model in memory to look at its nodes directly. Both
 * folders live as long as the fixture, so a later bake in the same test meets what the earlier
 * ones left.
 */
#include "art/bakery.h"

#include "art/image.h"
#include "art/model_builder.h"
#include "engine/render/model.h"
#include "support/temp_folder.h"

namespace tarvil::art {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Bakery : public testing::Test {
 protected:
  void Put(const Path& name, std::string_view text) { ReplaceFile(folder / "source" / name, text); }
  BakeReport Bake() { return BakeFolder(folder / "source", folder / "baked"); }
  std::optional<std::string> Baked(const Path& name) { return ReadFile(folder / "baked" / name); }

  // Returns the model without baking it. The recipe stays in the source folder, so a later Bake()
  // also turns it into m.glb.
  Model Build(std::string_view recipe) {
    Put("m.model.yaml", recipe);
    return BuildModel(RecipeFiles(folder / "source").Open(Path("m.model.yaml")));
  }

  TempFolder folder;
};

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST_F(Bakery, RedoesOnlyWhatChangedAndClearsWhatIsGone) {
  Put("size.part.yaml", "define: {size: 1}");
  Put("props/rock.model.yaml", "{include: size.part.yaml, nodes: {name: Rock, ball: $size, rough: 0.3}}");
  Put("tiles.picture.yaml", "{repeat: 2, file: tile$i, size: [4, 4], pattern: {base: '#ff0000'}}");
  // The rock and two tiles make three; the part has no output of its own.
  EXPECT_EQ(Bake().baked, 3);
  EXPECT_EQ(Bake().baked, 0);

  const auto small = Baked("props/rock.glb");
  Put("size.part.yaml", "define: {size: 2}");
  // The rock's own recipe is untouched: the change reaches it through its include, while the tiles
  // stay as they are.
  EXPECT_EQ(Bake().baked, 1);
  EXPECT_NE(Baked("props/rock.glb"), small);

  Put("size.part.yaml", "define: {size: wide}");
  // The error points at the included part, where the bad value stands, not at the rock that uses
  // it.
  EXPECT_THAT(Bake().errors, ElementsAre(HasSubstr("size.part.yaml:1")));
  EXPECT_EQ(Bake().errors.size(), 1u) << "a failure is never taken for fresh";

  Put("size.part.yaml", "define: {size: 1}");
  Put("tiles.picture.yaml", "{repeat: 1, file: tile$i, size: [4, 4], pattern: {base: '#ff0000'}}");
  EXPECT_THAT(Bake().errors, IsEmpty());
  EXPECT_EQ(Baked("props/rock.glb"), small);
  // With `repeat` down from 2 to 1, $i stops at 0, so the bake has to delete tile1.png.
  EXPECT_FALSE(Baked("tile1.png"));

  remove(folder / "baked/tile0.png");
  // An unchanged recipe is baked again when its output is missing.
  EXPECT_EQ(Bake().baked, 1);
}

TEST_F(Bakery, NamesTheLineOfAFault) {
  const struct {
    const char* thirdLine;
    const char* message;
  } cases[] = {
      {"- {name: B, bxo: 1}", "unknown key 'bxo'"},
      {"- {name: B, box: $size}", "'size' is not defined"},
      {"- {name: B, box: 1+}", "'1+' is not a number"},
      {"- {name: B, at: [1, 2]}", "expected 3 numbers"},
      {"- {name: B, color: red}", "'red' is not a colour"},
      {"- {name: A}", "two nodes are named 'A'"},
      {"- {box: 1}", "a shape needs a named node above it"},
      {"- {name: B, drop: true}", "there is nothing solid to drop on"},
      {"- [{name: Wall, box: 2, at: [0, 0, 5]}, {name: B, at: [0, 0, 9], face: A, seen: [[0, 1, 0]]}]",
       "out of sight: B"},
  };
  for (const auto& [thirdLine, message] : cases) {
    Put("m.model.yaml", fmt::format("nodes:\n- {{name: A}}\n{}", thirdLine));
    EXPECT_THAT(Bake().errors, ElementsAre(HasSubstr(fmt::format("m.model.yaml:3: {}", message))));
  }
}

TEST_F(Bakery, ShapesAreClosedAndFaceOutwards) {
  // The tapered box is a pyramid, 2 * 2 * 3 / 3 = 4, and the beam is 2 + 3 long and 0.5 square, 5
  // * 0.25 = 1.25. `extrude` and `plate` list the same L in opposite directions, yet both must
  // give 3 * 2 = 6.
  const struct {
    const char* shape;
    float volume;
  } cases[] = {
      {"box: [1, 2, 3]", 6},
      {"box: [1, 2, 3], at: [4, 0, 0], mirror: true", 12},
      {"box: [2, 3, 2], taper: [0, 0]", 4},
      {"tube: [[2, 1], [0, 1]], sides: 4", 4},
      {"loft: [[0, 2, 2], [1, 2, 2]], round: 0.25", 3.5f},
      {"beam: [[0, 0, 0], [0, 2, 0], [3, 2, 0]], width: 0.5", 1.25f},
      {"extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], width: 2", 6},
      {"plate: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], width: 2", 6},
      {"ball: 1", 2.536f},
  };
  for (const auto& [shape, expected] : cases) {
    float volume = 0;
    for (const auto& face : Build(fmt::format("nodes: {{name: A, children: {{{}}}}}", shape)).VisibleMesh()) {
      // Adds up signed tetrahedra between the origin and each triangle. Inward faces count
      // negative: a mirrored box with its winding left unturned would give 6 - 6 = 0, not 12. A
      // closed mesh has the same volume from any origin, so the offset makes a missing face show
      // in the sum.
      const Vector3 aside(5, 7, 9);
      volume += glm::dot(face.corners[0] + aside, glm::cross(face.corners[1] + aside, face.corners[2] + aside)) / 6;
    }
    EXPECT_NEAR(volume, expected, 0.01f) << shape;
  }
}

TEST_F(Bakery, PropsLandOnSolidsAndKeepSightLinesClear) {
  const Model model = Build(R"(
nodes:
  - {name: Floor, box: [20, 2, 20], solid: true}
  - {name: Eye, at: [0, 2, 0]}
  - {name: Post, drop: true, at: [0, 0.5, 8], face: Eye, seen: [[0, 0.5, 0]]}
  - {name: Props, children: {each: [0, 3], box: 1, at: [$it, 2, 4], solid: true, unlessBlocking: true}}
)");
  // The floor's top is at y = 1, and the post keeps its own 0.5 above that.
  EXPECT_THAT(model.rest[2].position, IsNear(Vector3(0, 1.5f, 8)));
  EXPECT_THAT(model.rest[2].rotation * kForward, IsNear(-kForward));
  // The sight line runs along x = 0 from the eye to above the post. The box at x = 0, z = 4 would
  // cut it and is left out; the one at x = 3 stays.
  ASSERT_EQ(model.nodes[3].mesh.size(), 12u);
  EXPECT_GT(model.nodes[3].mesh[0].Center().x, 2);
  EXPECT_EQ(model.nodes.back().mesh.size(), 24u);
}

TEST_F(Bakery, AHandFollowsItsTargetThroughAClipThatTheEngineReads) {
  const Model model = Build(R"(
nodes:
  - {name: Grip, at: [0.3, 0, 0.4], turn: [0, 90, 0]}
  - {name: Arm, children: {name: Forearm, at: [0, -0.4, 0], children: {name: Hand, at: [0, -0.3, 0], box: 0.1}}}
reach: {end: Hand, target: Grip, bend: [0, -1, 0]}
clips: {name: lift, keys: [[0], [0.5, {Grip: {move: [0, 0.3, 0]}}]]}
)");
  // The arm is 0.4 + 0.3 = 0.7 long and the grip 0.5 away, 0.58 when lifted, so the hand can reach
  // it. Blending joint angles between the two keys alone would swing the hand off the grip's
  // straight path, hence the frames in between.
  ASSERT_GT(model.clips.at(0).frames.size(), 2u);
  for (const auto& frame : model.clips[0].frames) {
    EXPECT_THAT(Vector3(model.ToModel(3, frame)[3]), IsNear(frame[0].position));
  }
  EXPECT_LT(model.ToModel(2, model.rest)[3].y, -0.1f);

  ASSERT_THAT(Bake().errors, IsEmpty());
  const auto imported = engine::Model::Decode(Baked("m.glb").value());
  EXPECT_THAT(imported->nodes.at(0).position, IsNear(Vector3(0.3f, 0, 0.4f)));
  EXPECT_THAT(imported->nodes.at(0).rotation * kForward, IsNear(kRight));
  ASSERT_TRUE(imported->FindClip("lift"));
  EXPECT_FLOAT_EQ(imported->FindClip("lift")->duration, 0.5f);
}

TEST_F(Bakery, APictureShowsTheNearestShapeOnAClearBackground) {
  Put("view.picture.yaml", R"(
size: [16, 16]
camera: {at: [0, 0, -10], fov: 20}
models:
  model:
    nodes:
      name: A
      material: glow
      children: [{box: 1, at: [1, 1, 0], color: "#ff0000"}, {box: 2, at: [1, 1, 3], color: "#0000ff"}]
)");
  ASSERT_THAT(Bake().errors, IsEmpty());
  const Image image = DecodeImage(Baked("view.png").value(), "view.png");
  // Pixel (12, 3) looks at about 0.94 in x and y, inside the red box's 0.5 to 1.5. Pixel (8, 7)
  // looks at about 0.13, which misses red and hits the blue box behind it.
  EXPECT_EQ(image.At(12, 3), Vector4(1, 0, 0, 1));
  EXPECT_EQ(image.At(8, 7), Vector4(0, 0, 1, 1));
  EXPECT_EQ(image.At(3, 12).w, 0);
}

TEST_F(Bakery, ALoopCarriesItsTailToTheStart) {
  // The voice sounds from 0.4 to 0.7 in a file of 0.5, so 0.2 hangs over the end. That tail must
  // be heard at the start when `loop` is 1, and not when it is 0.
  Put("s.sound.yaml",
      "{each: [0, 1], file: s$it, loop: $it, length: 0.5, voices: {wave: saw, start: 0.4, length: 0.3}}");
  ASSERT_THAT(Bake().errors, IsEmpty());
  constexpr std::size_t kHeader = 44;
  const std::string silence(1000, '\0');
  EXPECT_EQ(Baked("s0.wav").value().size(), kHeader + 32000);
  EXPECT_EQ(Baked("s0.wav").value().substr(kHeader, silence.size()), silence);
  EXPECT_NE(Baked("s1.wav").value().substr(kHeader, silence.size()), silence);
}

}  // namespace
}  // namespace tarvil::art
