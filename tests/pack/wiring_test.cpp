#include "pack/wiring.h"

#include <gmock/gmock.h>

#include "engine/platform/folders.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/component.h"
#include "support/temp_folder.h"

namespace tarvil::pack {
namespace {

using testing::UnorderedElementsAre;

struct Porch : Component {};
struct Doormat : Component {};
struct Attic : Component {};
struct Cellar : Component {};
struct Cupboard : Component {};
struct Shed : Component {};
struct Bell : Component {};
struct Candle : Component {};
struct Chimney : Component {};
struct Weathervane : Component {};
struct Fixture : Component {};
struct Sconce : Fixture {};
struct Fence : Component {};
struct Stove : Component {};
struct Flue : Component {};

TARVIL_REFLECT(Porch, Component) {}
TARVIL_REFLECT(Doormat, Component) {}
TARVIL_REFLECT(Attic, Component) {}
TARVIL_REFLECT(Cellar, Component) {}
TARVIL_REFLECT(Cupboard, Component) {}
TARVIL_REFLECT(Shed, Component) {}
TARVIL_REFLECT(Bell, Component) {}
TARVIL_REFLECT(Candle, Component) {}
TARVIL_REFLECT(Chimney, Component) {}
TARVIL_REFLECT(Weathervane, Component) {}
TARVIL_REFLECT(Fixture, Component) {}
TARVIL_REFLECT(Sconce, Fixture) {}
TARVIL_REFLECT(Fence, Component) {}
TARVIL_REFLECT(Stove, Component) {}
TARVIL_REFLECT(Flue, Component) {}

using Files = std::map<std::string, std::string>;

/// A house whose every room is met in a way of its own, or in none.
const Files kAssets = {
    {"House.scene.yaml", R"(
- name: Hall
  components: [Porch, Sconce, Stove]
  children:
    - {name: Mat, use: ./mat}
    - {name: Way, components: [{Porch: {next: cellar/room}}]}
)"},
    // Only by `use:`, so only for the one that uses it.
    {"mat.yaml", "params: {}\nname: Mat\ncomponents: [Doormat]\n"},
    // Loaded whole at run time, by the path that a reached scene names.
    {"cellar/room.yaml", "name: Cellar\ncomponents: [Cellar]\n"},
    // Named by nobody but the code.
    {"cupboard.yaml", "name: Cupboard\ncomponents: [Cupboard]\n"},
    // Named only by a bench, and placed only by it and by a gallery.
    {"attic.yaml", "name: Attic\ncomponents: [Attic]\n"},
    {"HouseBench.scene.yaml", "- {name: Bench, components: [Attic, Weathervane, {Porch: {next: attic}}]}\n"},
    {"gallery/Rooms.scene.yaml", "- {name: Shown, components: [Fence]}\n"},
    {"HouseTest.scene.yaml", "- {name: Trial, components: [Weathervane, Fence]}\n"},
};

const Files kCode = {
    {"house/shed.cpp", "TARVIL_REFLECT(Shed, Component) {}\n"},
    {"house/yard.cpp", "void Yard::Build() { object->AddComponent<house::Shed>(); LoadTemplate(\"cupboard\"); }\n"},
    // Only its own files make it, and nobody else names it.
    {"house/bell.h", "class Bell : public Component { static Bell& Get(); };\n"},
    {"house/bell.cpp",
     "TARVIL_REFLECT(Bell, Component) {}\nBell& Bell::Get() { return *Create()->AddComponent<Bell>(); }\n"},
    // The same, registered with its fields in one line.
    {"house/candle.cpp", "TARVIL_RECORD(Candle, Component, wick)\nvoid Candle::Burn() { AddComponent<Candle>(); }\n"},
    // Made by itself once another source asks for it.
    {"house/chimney.cpp",
     "TARVIL_REFLECT(Chimney, Component) {}\nvoid Chimney::Light() { AddComponent<Chimney>(); }\n"},
    {"house/roof.cpp", "void Roof::Raise() { Chimney::Light(); }\n"},
    // Made in the file of a neighbour that is placed.
    {"house/stove.cpp",
     "TARVIL_REFLECT(Stove, Component) {}\nTARVIL_REFLECT(Flue, Component) {}\n"
     "void Stove::OnStart() { sceneObject->AddComponent<Flue>(); }\n"},
    // Neither a comment nor a text makes anything.
    {"house/notes.cpp",
     "// AddComponent<Weathervane>()\n/* CreateNewSceneObject<Fence>(\"x\") */\nauto said = "
     "\"AddComponent<Weathervane>()\";\n"
     "auto raw = R\"(AddComponent<Fence>())\";\n"},
};

void Write(const Path& folder, const Files& files) {
  for (const auto& [name, text] : files) {
    std::filesystem::create_directories((folder / name).parent_path());
    ReplaceFile(folder / name, text);
  }
}

class WiringTest : public testing::Test {
 protected:
  WiringTest() {
    Write(work / "assets", kAssets);
    Write(work / "src", kCode);
  }

  std::vector<std::string> FaultsWith(const std::string& list) const {
    ReplaceFile(work / "left_out.txt", list);
    const std::vector<const Type*> components = {
        &TypeOf<Porch>(),   &TypeOf<Doormat>(), &TypeOf<Attic>(),  &TypeOf<Cellar>(),  &TypeOf<Cupboard>(),
        &TypeOf<Shed>(),    &TypeOf<Bell>(),    &TypeOf<Candle>(), &TypeOf<Chimney>(), &TypeOf<Weathervane>(),
        &TypeOf<Fixture>(), &TypeOf<Sconce>(),  &TypeOf<Fence>(),  &TypeOf<Stove>(),   &TypeOf<Flue>()};
    return Wiring(components, {work / "assets"}, work / "src").Faults(work / "left_out.txt");
  }

  static std::string Unwired(const std::string& name) {
    return name +
           ": no game scene places it and no game code makes it; wire it, or list it in left_out.txt with the reason "
           "it stays out of play";
  }

  TempFolder work;
};

TEST_F(WiringTest, NamesEachComponentThatNoGameSceneOrCodeReaches) {
  EXPECT_THAT(FaultsWith(""), UnorderedElementsAre(Unwired("Attic"), Unwired("Bell"), Unwired("Candle"),
                                                   Unwired("Weathervane"), Unwired("Fence")));
}

TEST_F(WiringTest, PassesWithTheListOfThoseLeftOutAndFaultsAListThatHasRotted) {
  EXPECT_THAT(FaultsWith("# The house's own.\n"
                         "Attic: only a bench shows it\n"
                         "Bell: rung by hand\n"
                         "Candle: lit by hand\n"
                         "Weathervane: a developer's aid\n"
                         "\n"
                         "Fence: shown by the gallery of rooms\n"),
              testing::IsEmpty());

  EXPECT_THAT(
      FaultsWith("Attic: only a bench shows it\n"
                 "Bell: rung by hand\n"
                 "Weathervane: a developer's aid\n"
                 "Fence: shown by the gallery of rooms\n"
                 "Cellar: loaded by hand\n"
                 "Shed: built by hand\n"
                 "Fixture: a base\n"
                 "Ghost: gone\n"
                 "Attic: twice\n"
                 "Chimney\n"
                 "Candle: lit by hand\n"),
      UnorderedElementsAre("left_out.txt:5: Cellar is listed as left out of play, but cellar/room.yaml uses it",
                           "left_out.txt:6: Shed is listed as left out of play, but house/yard.cpp uses it",
                           "left_out.txt:7: Fixture is listed as left out of play, but House.scene.yaml uses it",
                           "left_out.txt:8: Ghost is not a registered component",
                           "left_out.txt:9: Attic is listed before, on line 1",
                           "left_out.txt:10: Chimney needs a reason: `Name: why it stays out of play`"));
}

TEST_F(WiringTest, TellsWhereEachComponentIsMet) {
  const Wiring wiring({&TypeOf<Cellar>(), &TypeOf<Cupboard>(), &TypeOf<Chimney>(), &TypeOf<Doormat>(), &TypeOf<Stove>(),
                       &TypeOf<Flue>()},
                      {work / "assets"}, work / "src");
  EXPECT_EQ(wiring.Met().at(&TypeOf<Cellar>()), "cellar/room.yaml");
  EXPECT_EQ(wiring.Met().at(&TypeOf<Cupboard>()), "cupboard.yaml");
  EXPECT_EQ(wiring.Met().at(&TypeOf<Chimney>()), "house/roof.cpp");
  EXPECT_EQ(wiring.Met().at(&TypeOf<Doormat>()), "House.scene.yaml");
  EXPECT_EQ(wiring.Met().at(&TypeOf<Flue>()), "house/stove.cpp");
}

/// The game's own components, with the list beside this test of those that stay out of play.
TEST(GameWiring, EveryComponentIsPlacedByAGameSceneMadeByTheGameOrListedWithItsReason) {
  const TempFolder folder;
  const Path build = ProgramFolder().parent_path();
  const Path project = build / "../..";
  const std::string command =
      fmt::format("'{}' --left-out '{}' --game-code '{}' --source '{}' --source '{}' --source '{}' 2>'{}'",
                  (ProgramFolder() / "tarvil-pack").string(), (project / "tests/pack/left_out_components.txt").string(),
                  (project / "src").string(), (project / "assets").string(), (build / "art").string(),
                  (build / "imported").string(), (folder / "faults.txt").string());
  EXPECT_EQ(std::system(command.c_str()), 0) << command << "\n" << ReadFile(folder / "faults.txt").value_or("");
}

}  // namespace
}  // namespace tarvil::pack
