/*
 * Writes a small made-up game, its scenes and its sources, into a temporary folder, runs Wiring
 * over it and checks which components it reports as out of reach. The types declared and reflected
 * here are the components, while the scene and source texts decide by name whether each one is
 * met. FaultsWith joins the two: it writes a left-out list, builds a fresh Wiring and returns its
 * faults, so one changed scene or source text can shift the expectations of several tests. The
 * last test runs the built tool on the real project instead and needs only its exit status.
 */
#include "pack/wiring.h"

#include <gmock/gmock.h>

#include "engine/platform/folders.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/component.h"
#include "support/temp_folder.h"

namespace tarvil::pack {
namespace {

using testing::UnorderedElementsAre;

// These types have no fields or behaviour of their own; what counts is their names and bases,
// since the texts below mention them by name. A new one also needs its reflection, an entry in the
// list inside FaultsWith and, if it is to stay unmet, an expected fault and a line in both
// left-out lists.
struct Porch : Component {};
struct Doormat : Component {};
struct Attic : Component {};
struct Cellar : Component {};
struct Cupboard : Component {};
struct Shed : Component {};
struct Bell : Component {};
struct Candle : Component {};
struct Chimney : Component {};
// Placed by a bench scene and a test scene, and spelled out in a comment and a string of
// house/notes.cpp. None of these counts, so it is expected among the faults.
struct Weathervane : Component {};
// No scene or source text names this base. It counts as met through Sconce, which the Hall places,
// so listing Fixture as left out is a fault that points at House.scene.yaml.
struct Fixture : Component {};
struct Sconce : Fixture {};
struct Fence : Component {};
struct Stove : Component {};
struct Flue : Component {};
struct Kettle : Component {};
struct Saddle : Component {};
// Each only seems to be met.
struct Gnome : Component {};
struct Swing : Component {};
struct Skylight : Component {};
struct Hay : Component {};
struct Clock : Component {};
struct Kite : Component {};
// Stove and Oven each add another component in their own code in house/stove.cpp. Stove stands in
// the Hall, so its Flue is met; nothing places or makes Oven, so both it and its OvenLight stay
// unmet.
struct Oven : Component {};
struct OvenLight : Component {};
struct Sundial : Component {};
struct Mirror : Component {};
struct Drill : Component {};
struct Saw : Component {};
struct Windchime : Component {};

// The second argument repeats the base from the declaration above, and the bodies are empty
// because there are no fields to reflect. Sconce has to name Fixture here, not Component.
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
TARVIL_REFLECT(Kettle, Component) {}
TARVIL_REFLECT(Saddle, Component) {}
TARVIL_REFLECT(Gnome, Component) {}
TARVIL_REFLECT(Swing, Component) {}
TARVIL_REFLECT(Skylight, Component) {}
TARVIL_REFLECT(Hay, Component) {}
TARVIL_REFLECT(Clock, Component) {}
TARVIL_REFLECT(Kite, Component) {}
TARVIL_REFLECT(Oven, Component) {}
TARVIL_REFLECT(OvenLight, Component) {}
TARVIL_REFLECT(Sundial, Component) {}
TARVIL_REFLECT(Mirror, Component) {}
TARVIL_REFLECT(Drill, Component) {}
TARVIL_REFLECT(Saw, Component) {}
TARVIL_REFLECT(Windchime, Component) {}

using Files = std::map<std::string, std::string>;

/// A house whose every room is met in a way of its own, or in none.
const Files kAssets = {
    // The first scene, which the code loads.
    {"House.scene.yaml", R"(
- name: Hall
  components: [Porch, Sconce, Stove]
  children:
    - {name: Mat, use: ./mat}
    - {name: Way, components: [{Porch: {next: cellar/room}}]}
    - {name: Door, components: [{Porch: {scene: kitchen}}]}
    - {name: Veranda}
)"},
    // Only by `use:`, so only for the one that uses it.
    {"mat.yaml", "params: {}\nname: Mat\ncomponents: [Doormat]\n"},
    // Loaded whole at run time, by the path that a reached scene names.
    {"cellar/room.yaml", "name: Cellar\ncomponents: [Cellar]\n"},
    // Loaded by the name that a reached scene gives, in any case.
    {"rooms/Kitchen.scene.yaml", "- {name: Kitchen, components: [Kettle]}\n"},
    // Named by nobody but the code.
    {"cupboard.yaml", "name: Cupboard\ncomponents: [Cupboard]\n"},
    // Named only by a bench, and placed only by it and by a gallery.
    {"attic.yaml", "name: Attic\ncomponents: [Attic]\n"},
    {"HouseBench.scene.yaml",
     "- {name: Bench, components: [Attic, Weathervane, {Porch: {next: attic, scene: Playground}}]}\n"},
    {"gallery/Rooms.scene.yaml", "- {name: Shown, components: [Fence]}\n"},
    {"HouseTest.scene.yaml", "- {name: Trial, components: [Weathervane, Fence]}\n"},
    // Scenes that nothing loads, or only a bench.
    {"Garden.scene.yaml", "- {name: Garden, components: [Gnome]}\n"},
    {"Playground.scene.yaml", "- {name: Playground, components: [Swing]}\n"},
    // Named only by an object of a reached scene, which is called after it.
    {"Veranda.scene.yaml", "- {name: Veranda, components: [Windchime]}\n"},
    // Named only by a log line.
    {"loft.yaml", "name: Loft\ncomponents: [Skylight]\n"},
    // A listed bundle's templates are loaded by their bundle's name; those of a bundle that no plan lists never are.
    {"bundles/bundles.yaml", "bundleId: \"1\"\nshipped: [stable]\n"},
    {"bundles/stable/saddle.yaml", "name: Saddle\ncomponents: [Saddle]\n"},
    {"bundles/barn/hay.yaml", "name: Hay\ncomponents: [Hay]\n"},
};

// Wiring reads these as text and the test build does not compile them, so they only need to look
// like the game's sources. The default "House" in door.h, with the load in door.cpp, is what makes
// House.scene.yaml a reached scene; the kitchen, the cellar and the mat are reached from there.
const Files kCode = {
    {"house/door.h", "struct Door { std::string scene = \"House\"; };\n"},
    {"house/door.cpp", "void Enter(const Door& door) { SceneLoader::Load(door.scene, LoadMode::Single); }\n"},
    {"house/shed.cpp", "TARVIL_REFLECT(Shed, Component) {}\n"},
    {"house/yard.cpp",
     "void Yard::Build() {\n  object->AddComponent<house::Shed>();\n  LoadTemplate(\"cupboard\");\n"
     "  Log::Info(\"loft\");\n  Log::Info(\"Garden\");\n}\n"},
    // Only its own files make it, and nobody else names it.
    {"house/bell.h", "class Bell : public Component { static Bell& Get(); };\n"},
    {"house/bell.cpp",
     "TARVIL_REFLECT(Bell, Component) {}\nBell& Bell::Get() { return *Create()->AddComponent<Bell>(); }\n"},
    // The same, registered with its fields in one line.
    {"house/candle.cpp", "TARVIL_RECORD(Candle, Component, wick)\nvoid Candle::Burn() { AddComponent<Candle>(); }\n"},
    // The same, declared by a header of another name, and declared ahead by another.
    {"house/clock.cpp", "TARVIL_REFLECT(Clock, Component) {}\nvoid Clock::Wind() { AddComponent<Clock>(); }\n"},
    {"house/timepieces.h", "namespace house {\nclass Clock final : public Component {\n  void Wind();\n};\n}\n"},
    {"house/kite.cpp", "TARVIL_REFLECT(Kite, Component) {}\nvoid Kite::Fly() { AddComponent<Kite>(); }\n"},
    {"house/toys.h", "class Kite;\nvoid Throw(Ball& ball);\n"},
    // Made by itself once another source asks for it.
    {"house/chimney.cpp",
     "TARVIL_REFLECT(Chimney, Component) {}\nvoid Chimney::Light() { AddComponent<Chimney>(); }\n"},
    {"house/roof.cpp", "void Roof::Raise() { Chimney::Light(); }\n"},
    // Made in the code of a neighbour that is placed, and in that of one that is not.
    {"house/stove.cpp",
     "TARVIL_REFLECT(Stove, Component) {}\nTARVIL_REFLECT(Flue, Component) {}\n"
     "TARVIL_REFLECT(Oven, Component) {}\nTARVIL_REFLECT(OvenLight, Component) {}\n"
     "void Stove::OnStart() { sceneObject->AddComponent<Flue>(); }\n"
     "void Oven::OnEnable() {\n  if (auto light = GetComponent<OvenLight>(); !light) AddComponent<OvenLight>();\n}\n"},
    // Neither a comment, a text nor code that is left out makes anything.
    {"house/notes.cpp",
     "// AddComponent<Weathervane>()\n/* CreateNewSceneObject<Fence>(\"x\") */\nauto said = "
     "\"AddComponent<Weathervane>()\";\n"
     "auto raw = R\"(AddComponent<Fence>())\";\n"
     "#if 0\nvoid Sundial::Cast() { AddComponent<Sundial>(); }\n#else\nvoid Noon() {}\n#endif\n"
     "auto wide = LR\"x(\nAddComponent<Mirror>()\n)x\";\nauto narrow = u8R\"(\nAddComponent<Mirror>()\n)\";\n"
     "auto small = uR\"(\nAddComponent<Mirror>()\n)\";\nauto large = UR\"(\nAddComponent<Mirror>()\n)\";\n"},
    // The code of the test scenes.
    {"battle/tools/range.cpp", "void Range::Open() { AddComponent<Drill>(); }\n"},
    {"content/tools/horse.h", "struct Horse { void Set() { AddComponent<Saw>(); } };\n"},
};

/// What only seems to put a component in play, and what it seems to put there.
const struct {
  // Shown as the trace when the expectation for this row fails, so it should say which false lead
  // was followed.
  const char* probe;
  // Must be spelled as the type is, because Unwired puts it into the expected message, which is
  // compared whole.
  const char* component;
} kProbes[] = {
    {"a scene that nothing loads, and one that a log line names", "Gnome"},
    {"a scene that only a bench names", "Swing"},
    {"a scene that only an object's name names", "Windchime"},
    {"a template whose path only a log line has", "Skylight"},
    {"a template of a bundle that the plan does not list", "Hay"},
    {"a header of another name that declares it", "Clock"},
    {"a forward declaration", "Kite"},
    {"the code of a neighbour that is not met", "OvenLight"},
    {"an #if 0 block", "Sundial"},
    {"raw texts with a prefix", "Mirror"},
    {"the code of the battle's test scenes", "Drill"},
    {"the code of the content's test scenes", "Saw"},
};

// Writes each text under its relative name, so one map can describe a whole tree of folders.
void Write(const Path& folder, const Files& files) {
  for (const auto& [name, text] : files) {
    // Names such as bundles/stable/saddle.yaml hold folders of their own, which must exist before
    // the file is written. Folders that are already there are left as they are.
    std::filesystem::create_directories((folder / name).parent_path());
    ReplaceFile(folder / name, text);
  }
}

// The test framework builds a new fixture for each test, so each gets its own folder and no
// left-out list carries over from one to the next.
class WiringTest : public testing::Test {
 protected:
  // Assets and sources go into separate roots because faults name a file relative to its root:
  // cellar/room.yaml for an asset, house/yard.cpp for a source.
  WiringTest() {
    Write(work / "assets", kAssets);
    Write(work / "src", kCode);
  }

  // Returns the faults for a left-out list with the given text. The list file is replaced on each
  // call, so a test may call this several times with different lists.
  std::vector<std::string> FaultsWith(const std::string& list) const {
    ReplaceFile(work / "left_out.txt", list);
    // Holds all thirty component types of this test. Eighteen are expected to be unmet and twelve
    // to be met, and a type missing here could appear in no fault about an unwired component.
    const std::vector<const Type*> components = {
        &TypeOf<Porch>(),   &TypeOf<Doormat>(), &TypeOf<Attic>(),  &TypeOf<Cellar>(),  &TypeOf<Cupboard>(),
        &TypeOf<Shed>(),    &TypeOf<Bell>(),    &TypeOf<Candle>(), &TypeOf<Chimney>(), &TypeOf<Weathervane>(),
        &TypeOf<Fixture>(), &TypeOf<Sconce>(),  &TypeOf<Fence>(),  &TypeOf<Stove>(),   &TypeOf<Flue>(),
        &TypeOf<Kettle>(),  &TypeOf<Saddle>(),  &TypeOf<Gnome>(),  &TypeOf<Swing>(),   &TypeOf<Skylight>(),
        &TypeOf<Hay>(),     &TypeOf<Clock>(),   &TypeOf<Kite>(),   &TypeOf<Oven>(),    &TypeOf<OvenLight>(),
        &TypeOf<Sundial>(), &TypeOf<Mirror>(),  &TypeOf<Drill>(),  &TypeOf<Saw>(),     &TypeOf<Windchime>()};
    return Wiring(components, {work / "assets"}, work / "src").Faults(work / "left_out.txt");
  }

  // Builds the complete fault for an unmet component. The tests compare whole strings, so a change
  // to the wording in Wiring has to be made here too.
  static std::string Unwired(const std::string& name) {
    return name +
           ": no game scene places it and no game code makes it; wire it, or list it in left_out.txt with the reason "
           "it stays out of play";
  }

  TempFolder work;
};

// The match is exact though free of order: a met component that is reported fails it just as an
// unmet one that is not. Six names are written out and kProbes adds twelve, which makes the
// eighteen unmet ones.
TEST_F(WiringTest, NamesEachComponentThatNoGameSceneOrCodeReaches) {
  std::vector<std::string> unwired = {Unwired("Attic"),       Unwired("Bell"),  Unwired("Candle"),
                                      Unwired("Weathervane"), Unwired("Fence"), Unwired("Oven")};
  for (const auto& [probe, component] : kProbes) unwired.push_back(Unwired(component));
  EXPECT_THAT(FaultsWith(""), testing::UnorderedElementsAreArray(unwired));
}

// Looks at the same faults as the test before, but one probe at a time, so a failure tells which
// false lead Wiring followed instead of printing two long lists.
TEST_F(WiringTest, DoesNotCountWhatOnlySeemsToReachAComponent) {
  const std::vector<std::string> faults = FaultsWith("");
  for (const auto& [probe, component] : kProbes) {
    SCOPED_TRACE(probe);
    EXPECT_THAT(faults, testing::Contains(Unwired(component)));
  }
}

// Checks both directions of the list: a complete one silences every fault, while one with stale or
// malformed lines gets a fault for each such line.
TEST_F(WiringTest, PassesWithTheListOfThoseLeftOutAndFaultsAListThatHasRotted) {
  // Oven and the twelve probes, shared by both lists below. It is appended at the end, so that the
  // line numbers in the expected faults do not depend on it.
  const std::string probesLeftOut =
      "Oven: bakes by hand\n"
      "Gnome: stands in a garden that nobody visits\n"
      "Swing: hangs in a playground that only a bench shows\n"
      "Windchime: rings on a veranda that nobody steps onto\n"
      "Skylight: lights a loft that nobody climbs to\n"
      "Hay: lies in a barn that is never opened\n"
      "Clock: wound by hand\n"
      "Kite: flown by hand\n"
      "OvenLight: lit by the oven, which bakes by hand\n"
      "Sundial: left out of the build\n"
      "Mirror: only spoken of\n"
      "Drill: tried out on the range\n"
      "Saw: tried out on the horse\n";
  // The comment line and the blank line must be skipped without a fault. With the five names here
  // and the thirteen appended, all eighteen unmet components have a reason.
  EXPECT_THAT(FaultsWith("# The house's own.\n"
                         "Attic: only a bench shows it\n"
                         "Bell: rung by hand\n"
                         "Candle: lit by hand\n"
                         "Weathervane: a developer's aid\n"
                         "\n"
                         "Fence: shown by the gallery of rooms\n" +
                         probesLeftOut),
              testing::IsEmpty());

  // The expected numbers count lines from one, so an entry put in above Chimney shifts them. Each
  // bad line gives a single fault: Chimney is in use as well, but only its missing reason is told.
  // Candle comes after the bad lines to show that reading goes on past them.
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
                 "Candle: lit by hand\n" +
                 probesLeftOut),
      UnorderedElementsAre("left_out.txt:5: Cellar is listed as left out of play, but cellar/room.yaml uses it",
                           "left_out.txt:6: Shed is listed as left out of play, but house/yard.cpp uses it",
                           "left_out.txt:7: Fixture is listed as left out of play, but House.scene.yaml uses it",
                           "left_out.txt:8: Ghost is not a registered component",
                           "left_out.txt:9: Attic is listed before, on line 1",
                           "left_out.txt:10: Chimney needs a reason: `Name: why it stays out of play`"));
}

// Met maps a type to the file that brings it into play, and at() throws for a type that was not
// met, which fails the test too.
TEST_F(WiringTest, TellsWhereEachComponentIsMet) {
  // Stove is passed although no expectation asks for it: it is the placed neighbour whose OnStart
  // makes Flue.
  const Wiring wiring({&TypeOf<Porch>(), &TypeOf<Cellar>(), &TypeOf<Cupboard>(), &TypeOf<Chimney>(), &TypeOf<Doormat>(),
                       &TypeOf<Stove>(), &TypeOf<Flue>(), &TypeOf<Kettle>(), &TypeOf<Saddle>()},
                      {work / "assets"}, work / "src");
  EXPECT_EQ(wiring.Met().at(&TypeOf<Porch>()), "House.scene.yaml");
  EXPECT_EQ(wiring.Met().at(&TypeOf<Cellar>()), "cellar/room.yaml");
  EXPECT_EQ(wiring.Met().at(&TypeOf<Cupboard>()), "cupboard.yaml");
  // Not house/chimney.cpp, which holds the AddComponent call: a component made in its own source
  // counts from the other source that asks for it.
  EXPECT_EQ(wiring.Met().at(&TypeOf<Chimney>()), "house/roof.cpp");
  // A template pulled in by `use:` is credited to the scene that uses it, whereas the cellar,
  // loaded by its path, is credited to its own file.
  EXPECT_EQ(wiring.Met().at(&TypeOf<Doormat>()), "House.scene.yaml");
  EXPECT_EQ(wiring.Met().at(&TypeOf<Flue>()), "house/stove.cpp");
  EXPECT_EQ(wiring.Met().at(&TypeOf<Kettle>()), "rooms/Kitchen.scene.yaml");
  EXPECT_EQ(wiring.Met().at(&TypeOf<Saddle>()), "bundles/stable/saddle.yaml");
}

/// The game's own components, with the list beside this test of those that stay out of play.
TEST(GameWiring, EveryComponentIsPlacedByAGameSceneMadeByTheGameOrListedWithItsReason) {
  const TempFolder folder;
  // The test program sits one folder below the build folder, and the project lies two levels above
  // that. Moving either output folder breaks the paths built from these two.
  const Path build = ProgramFolder().parent_path();
  const Path project = build / "../..";
  // The single quotes keep a path with spaces together in the shell. The tool's error output goes
  // to a file, so that it can be shown with the failure.
  const std::string command =
      fmt::format("'{}' --left-out '{}' --game-code '{}' --source '{}' --source '{}' --source '{}' 2>'{}'",
                  (ProgramFolder() / "tarvil-pack").string(), (project / "tests/pack/left_out_components.txt").string(),
                  (project / "src").string(), (project / "assets").string(), (build / "art").string(),
                  (build / "imported").string(), (folder / "faults.txt").string());
  // Zero means that the shell ran and the tool ended without faults. Otherwise the message gives
  // the command, to be run again by hand, and the faults, or nothing if their file cannot be read.
  EXPECT_EQ(std::system(command.c_str()), 0) << command << "\n" << ReadFile(folder / "faults.txt").value_or("");
}

}  // namespace
}  // namespace tarvil::pack
