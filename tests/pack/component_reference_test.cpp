/*
 * Checks the Markdown page that ComponentReference makes from the reflected component types. Small
 * types are declared here with members of many kinds, so that a whole section can be compared with
 * the expected text. Another test runs the packer program and compares its page with the committed
 * document, which must be generated anew whenever a change to a component alters the page.
 */
#include "pack/component_reference.h"

#include <gmock/gmock.h>

#include "engine/assets/asset.h"
#include "engine/base/data/files.h"
#include "engine/scene/signal.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace tarvil::pack {
namespace {

enum class Glow { Dim, Bright };
TARVIL_ENUM(Glow, Dim, Bright)

struct Shade : Asset {
  Color tint;
};

/// Only a base, so it is listed without defaults.
struct PorchFixture : Component {
  // Being pure virtual, this prevents an object of the base from being made, so there is none to
  // read the height of 2.5 from and its default stays blank.
  virtual void Light() = 0;

  float height = 2.5f;
};

struct PorchLantern : PorchFixture {
  void Light() override {}
  // The default shown for a stored property is what its getter returns on a new object.
  float GetBrightness() const { return 0.75f; }
  void SetBrightness(float) {}
  int32_t GetHours() const { return 8; }

  int32_t level = 3;
  String label = "porch";
  // Half of 255 rounds to 128, which is 80 in hex, hence #00000080.
  Color tint = Color::Black().WithAlpha(0.5f);
  Glow glow = Glow::Bright;
  // An optional without a value leaves the default blank, as do the empty list, the null
  // references and the signal without listeners.
  std::optional<float> timer;
  Vector2 swing{1, 0.5f};
  List<int32_t> steps{1, 2};
  List<int32_t> none;
  Handle<PorchLantern> twin;
  Ref<Shade> shade;
  SignalInt onLevel;
};

TARVIL_REFLECT(Shade, Asset) { TARVIL_FIELDS(tint); }
TARVIL_REFLECT(PorchFixture, Component) { TARVIL_FIELDS(height); }
TARVIL_REFLECT(PorchLantern, PorchFixture) {
  // The order here is the order of the rows; stored properties follow the fields.
  TARVIL_FIELDS(level, label, tint, glow, timer, swing, steps, none, twin, shade, onLevel);
  TARVIL_STORED_PROPERTIES(Brightness);
  // Hours has a getter but no setter and is not stored, so the expected table leaves it out, as it
  // does the method.
  TARVIL_PROPERTIES(Hours);
  TARVIL_METHODS(Light);
}

/// From its heading to the next one.
std::string SectionOf(const std::string& page, const std::string& heading) {
  // The line break belongs to the search, so that a heading which merely begins with the same name
  // does not match.
  const size_t start = page.find("### " + heading + "\n");
  if (start == std::string::npos) return "";
  // The search starts past this heading, and the + 1 keeps the line break before the next one, so
  // a section ends with an empty line.
  return page.substr(start, page.find("\n### ", start + 1) - start + 1);
}

class ComponentReferenceTest : public WorldTest {};

TEST_F(ComponentReferenceTest, ListsStoredMembersWithTheirTypesAndDefaultsAsASceneWritesThem) {
  const std::string page = ComponentReference();
  EXPECT_EQ(SectionOf(page, "PorchLantern"), R"(### PorchLantern

From [PorchFixture](#porchfixture).

| field | type | default |
|---|---|---|
| `level` | `int32` | `3` |
| `label` | `text` | `porch` |
| `tint` | `Color` | `#00000080` |
| `glow` | `Glow`: Dim, Bright | `Bright` |
| `timer` | `float?` |  |
| `swing` | `Vector2` | `[1, 0.5]` |
| `steps` | `list of int32` | `[1, 2]` |
| `none` | `list of int32` |  |
| `twin` | `Handle<PorchLantern>` |  |
| `shade` | `Ref<Shade>` |  |
| `onLevel` | `Signal<int32>` |  |
| `brightness` | `float` | `0.75` |

)");
  EXPECT_EQ(SectionOf(page, "PorchFixture"), R"(### PorchFixture

Only a base: a scene names a class derived from it.

| field | type | default |
|---|---|---|
| `height` | `float` |  |

)");
  // Assets are not components.
  EXPECT_EQ(SectionOf(page, "Shade"), "");
}

TEST(ComponentReference, TheCommittedOneIsUpToDate) {
  // The page is written to a folder of its own, so the test leaves the committed document
  // untouched.
  const TempFolder folder;
  const Path written = folder / "components.md";
  const std::string command =
      fmt::format("'{}' --reference '{}'", (ProgramFolder() / "tarvil-pack").string(), written.string());
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  // With the program in build/debug/bin, the parent is build/debug, and two levels up from there
  // lies the folder that holds docs.
  const Path committed = ProgramFolder().parent_path() / "../../docs/components.md";
  // Compared inside EXPECT_TRUE so that a failure prints the hint below and not both pages in
  // full.
  EXPECT_TRUE(ReadFile(written) == ReadFile(committed))
      << committed << " is out of date: run build/debug/bin/tarvil-pack --reference docs/components.md";
}

}  // namespace
}  // namespace tarvil::pack
