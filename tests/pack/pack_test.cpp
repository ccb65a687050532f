/*
 * Packs small YAML source trees into a temporary folder and loads the result through the real
 * library, scene loader and terms. Pack joins a test's files with the common ones and returns the
 * packer's errors, or an empty set once the output is written and its archive has become the
 * library's resources. Tests therefore check that set first, and then load scenes, open the bundle
 * or stream entries. Mistakes in sources, damaged bundles and files changed after opening have
 * tests of their own.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/terms.h"
#include "engine/scene/signal.h"
#include "pack/packer.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace tarvil::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Palette : Asset {
  Color tint;
};

struct Lamp : Component {
  // Subtracts, so that a test can tell from the level which calls arrived and with what amounts.
  void Dim(int32_t amount) { level -= amount; }

  int32_t level = 0;
  String term;
  Color color;
  Handle<Lamp> twin;
  Ref<Palette> palette;
  SceneReference next;
  SignalInt onLevel;
};

TARVIL_REFLECT(Palette, Asset) { TARVIL_FIELDS(tint); }
TARVIL_REFLECT(Lamp, Component) {
  TARVIL_FIELDS(level, term, color, twin, palette, next, onLevel);
  TARVIL_METHODS(Dim);
  // The mark makes the packer check this text against the terms files; without it an unknown term
  // would pass as plain text.
  type.Mark("term", IsTerm{});
}

using Files = std::map<std::string, std::string>;

// The tests' template is fitting.yaml: its params give each parameter a default, a $name puts the
// argument in, Shade exists only if its condition is true, and the slot Hook takes the children
// given by the user. The theme's accent is reached by $ too, although it is not a parameter.
const Files kCommonFiles = {
    {"theme.yaml", "accent: '#FF0000'"},
    {"room.terms.yaml", "Room: {lamp: [Lamp, Лампа]}"},
    {"bundles/bundles.yaml", "{bundleId: '7', onDemand: [Cellar]}"},
    {"bundles/Cellar/dark.asset.yaml", "Palette: {tint: '#000000'}"},
    {"bundles/Cellar/Cellar.scene.yaml", "- {name: Bulb, components: [Lamp: {palette: ./dark}]}"},
    {"fitting.yaml", R"(
params: {level: 1, onLevel: [], shade: false}
name: Fitting
components:
  - Lamp: {level: $level, twin: "@Bulb", color: $accent, onLevel: ["@Bulb.level", $onLevel]}
children:
  - {name: Bulb, components: [Lamp]}
  - {name: Shade, when: $shade}
  - {name: Hook, slot: true}
)"},
};

class Packing : public WorldTest {
 protected:
  std::set<std::string> Pack(Files files) {
    // The sources go away when this returns, while the output is a member and lasts as long as the
    // test.
    const TempFolder sources;
    // Insert skips names that are already there, so a test's own file wins over a common one of
    // the same name.
    files.insert(kCommonFiles.begin(), kCommonFiles.end());
    for (const auto& [name, text] : files) ReplaceFile(sources / name, text);
    Packer packer({sources.GetPath()});
    // With errors nothing is written, and the library keeps the resources it had.
    if (!packer.Errors().empty()) return packer.Errors();
    packer.Write(output.GetPath());
    AssetLibrary::Get().SetResources(Archive::Open(output / "data/resources.pack"));
    return {};
  }

  // The 7 is the bundleId from bundles.yaml, and the file name is the bundle's folder name in
  // lower case.
  Path CellarFile() const { return output / "server-content/Android/7/cellar"; }

  TempFolder output;
};

TEST_F(Packing, TemplatesTakeArgumentsOverridesAndChildrenAndKeepTheirOwnNames) {
  ASSERT_THAT(Pack({{"Room.scene.yaml", R"yaml(
- name: Room
  children:
    - {name: Switch, components: [Lamp: {level: 100}]}
    - name: Left
      use: fitting
      level: 5
      onLevel: ["@Switch.Dim(30)", "@Switch.Dim", "@Cord.SetActive(false)"]
      components: [Lamp: {term: Room/lamp, color: $accent*0.2}]
      overrides: {Bulb: {name: Spot, position: [0, 2, 0]}}
      children: [{name: Cord}, {name: Bulb}]
    - {name: Right, use: fitting, shade: true}
)yaml"}}),
              ElementsAre());
  const auto room = SceneLoader::Load("Room", LoadMode::Single)->RootObjects()[0];
  const auto lamp = [&](const char* path) { return room->Find(path)->GetComponent<Lamp>(); };

  // The template's own listener sets the level of its Bulb, now named Spot, to 7. Then the user's
  // listeners run: Switch goes from 100 to 70 by the fixed 30 and to 63 by the 7 passed on, and
  // Cord is switched off.
  lamp("Left")->onLevel.Invoke(7);

  // The user's Lamp entry adds to the template's Lamp instead of replacing it, so the level from
  // the argument survives beside the new color.
  EXPECT_EQ(lamp("Left")->level, 5);
  // The factor applies to the alpha alone: 0.2 * 255 = 51, which is 33 in hex.
  EXPECT_EQ(lamp("Left")->color.ToHex(), "FF000033");
  // Inside the template @Bulb still means the template's own child, even though that was renamed
  // and the user added another Bulb.
  EXPECT_EQ(lamp("Left")->twin, lamp("Left/Spot"));
  EXPECT_EQ(lamp("Left/Spot")->level, 7);
  EXPECT_EQ(room->Find("Left/Spot")->GetPosition().y, 2);
  EXPECT_EQ(lamp("Switch")->level, 63);
  // The user's children land under the slot, so the path leads through Hook.
  EXPECT_FALSE(room->Find("Left/Hook/Cord")->IsActiveSelf());
  // Each use has its own objects: the signal of Left did not reach the Bulb of Right.
  EXPECT_EQ(lamp("Right/Bulb")->level, 0);
  EXPECT_FALSE(room->Find("Left/Shade"));
  EXPECT_TRUE(room->Find("Right/Shade"));
}

TEST_F(Packing, AMistakeIsReportedWithItsFileAndLine) {
  // Some of these name things that do exist: Plain is an object but has no Lamp, SetActive does
  // not take the int that the signal passes, and the dark palette lies in a bundle, out of reach
  // for a scene outside it.
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"components: [Lantern]", "there is no reflected class Lantern"},
      {"components: [Lamp: {colour: 1}]", "Lamp has no field colour"},
      {"components: [Lamp: {level: high}]", "expected a whole number"},
      {"components: [Lamp: {twin: '@Nobody'}]", "this file has no object named Nobody"},
      {"components: [Lamp: {twin: '@Plain'}]", "Plain has no Lamp"},
      {"components: [Lamp: {onLevel: '@.SetActive'}]", "Thing has no reflected member SetActive that takes int"},
      {"components: [Lamp: {term: Room/door}]", "there is no term Room/door"},
      {"components: [Lamp: {next: Attic}]", "there is no scene Attic"},
      {"components: [Lamp: {palette: bundles/Cellar/dark}]", "there is no Palette at"},
      {"components: [Lamp: {color: $mauve}]", "$mauve is neither"},
      {"children: [{use: fitting, watts: 3}]", "fitting.yaml has no parameter watts"},
      {"children: [{use: fitting, level: high}]", "expected a whole number"},
      {"use: missing", "there is no template missing"},
      {"name: Twice", "name is given twice"},
      {"colour: red", "an object has no key colour"},
  };
  for (const auto& [line, message] : cases) {
    EXPECT_THAT(Pack({{"Room.scene.yaml", fmt::format("- name: Plain\n- name: Thing\n  {}", line)}}),
                ElementsAre(HasSubstr(fmt::format("Room.scene.yaml:3: {}", message))));
  }
  // No scene uses this template, and it is reported all the same. Expanding it would never end.
  EXPECT_THAT(Pack({{"loop.yaml", "use: loop"}}), ElementsAre(HasSubstr("loop.yaml:1: loop.yaml uses itself")));
}

TEST_F(Packing, ABundlesSceneLoadsOverFramesOnceTheBundleIsOpen) {
  ASSERT_THAT(Pack({{"Room.scene.yaml", "- name: Room"}}), ElementsAre());
  const auto room = SceneLoader::Load("Room", LoadMode::Single);
  // Until its bundle is open the scene cannot be found: the load ends with false, and the current
  // scene stays.
  EXPECT_FALSE(SceneLoader::LoadAsync("Cellar", LoadMode::Single)->task.Result());
  ASSERT_TRUE(Bundle::Open(CellarFile()));

  // The last argument holds the activation back. The load gets as far as kReady, but the old scene
  // stays alive and no new object can be found yet.
  const auto load = SceneLoader::LoadAsync("Cellar", LoadMode::Single, false);
  Step(5);
  EXPECT_EQ(load->progress, SceneOperation::kReady);
  EXPECT_TRUE(room);
  EXPECT_FALSE(world.FindComponent<Lamp>());

  // The switch happens in the next frame. As the mode is Single, the old scene is destroyed and
  // its handle becomes empty.
  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->task.Result());
  EXPECT_FALSE(room);
  EXPECT_EQ(world.ActiveScene()->name, "Cellar");
  EXPECT_EQ(world.FindComponent<Lamp>()->palette->tint, Color::Black());
}

TEST_F(Packing, AnAsyncLoadThatIsNotHeldIsShownBeforeItReturns) {
  ASSERT_THAT(Pack({{"Room.scene.yaml", "- {name: Bulb, components: [Lamp]}"}, {"Hall.scene.yaml", "- name: Hall"}}),
              ElementsAre());
  const auto room = SceneLoader::LoadAsync("Room", LoadMode::Additive);
  const auto hall = SceneLoader::LoadAsync("Hall", LoadMode::Additive);
  // No frame is stepped between the calls and these checks, so both loads must have finished
  // before LoadAsync returned.
  EXPECT_TRUE(room->IsDone() && room->task.Result());
  EXPECT_TRUE(hall->IsDone() && hall->task.Result());
  EXPECT_EQ(hall->progress, 1);
  EXPECT_TRUE(world.FindComponent<Lamp>());
}

TEST_F(Packing, ScenesReadAheadLoadAsTheyWouldOtherwise) {
  ASSERT_THAT(Pack({{"Room.scene.yaml", "- {name: Bulb, components: [Lamp: {level: 3}]}"},
                    {"Hall.scene.yaml", "- name: Hall"}}),
              ElementsAre());
  // One that is not there is passed over; the others are read while the frames go on.
  SceneLoader::ReadAhead(List<String>{"Room", "Attic", "Hall"});
  // Asked for at once, when its reading ahead may still be under way, whereas Room is loaded after
  // a pause that gives its reading time to end.
  ASSERT_TRUE(SceneLoader::Load("Hall", LoadMode::Additive));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (int load = 0; load < 2; ++load) {
    // The second load of the same scene reads its file again, as the read-ahead copy has been used.
    ASSERT_TRUE(SceneLoader::LoadAsync("Room", LoadMode::Single)->task.Result()) << load;
    EXPECT_EQ(world.FindComponent<Lamp>()->level, 3);
    // Hall was added beside the other scenes, and the Single load of Room has to remove it.
    EXPECT_FALSE(world.FindScene("Hall"));
  }
}

TEST_F(Packing, ADamagedBundleDoesNotOpen) {
  ASSERT_THAT(Pack({}), ElementsAre());
  const std::string whole = ReadFile(CellarFile()).value();
  std::string flipped = whole;
  // Changes one bit and keeps the length, so the size of the file cannot give the damage away.
  flipped[whole.find(".scene") + 20] ^= 0x40;
  // The size of the first entry, as the zip file's directory gives it.
  std::string oversized = whole;
  // Zip sizes are little-endian, so these are the highest bytes of the unpacked size, in the
  // directory and in the entry's own header. 0x7F there claims about 2 GB, and as both places
  // agree, comparing them does not reveal it.
  oversized[whole.find("PK\x01\x02") + 27] = oversized[25] = 0x7F;

  for (const std::string& bytes : {whole.substr(0, whole.size() / 2), flipped, oversized, std::string("<html>")}) {
    // A new capture for each file, so each one must log its own refusal.
    const LogCapture log;
    ReplaceFile(CellarFile(), bytes);
    EXPECT_FALSE(Bundle::Open(CellarFile()));
    EXPECT_TRUE(log.Contains("Cannot open the bundle"));
  }
}

TEST_F(Packing, AnEntryStreamedGivesWhatItsReadGivesAndRefusesAFileChangedSince) {
  ASSERT_THAT(Pack({}), ElementsAre());
  const auto archive = Archive::Open(output / "data/resources.pack");
  for (const std::string& entry : archive->Entries()) {
    const auto stream = archive->Stream(entry);
    std::string streamed;
    // The second round shows that Rewind starts the entry over; the text is cleared first, so that
    // round alone is compared.
    for (int round = 0; round < 2; ++round) {
      streamed.clear();
      std::array<char, 7> piece{};
      // A read that does not fill the piece marks the end. An entry of 14 bytes takes three reads:
      // 7, 7 and 0.
      for (size_t got = piece.size(); got == piece.size();) streamed.append(piece.data(), got = stream->Read(piece));
      stream->Rewind();
    }
    EXPECT_EQ(streamed, archive->Read(entry)) << entry;
  }

  // Writes over the file that the archive was opened from, with other words in the terms, while
  // the archive still lists the entries it found at first.
  ASSERT_THAT(Pack({{"room.terms.yaml", "Room: {lamp: [Light, Свет]}"}}), ElementsAre());
  int changed = 0;
  for (const std::string& entry : archive->Entries()) {
    try {
      archive->Stream(entry);
    } catch (const FormatError& error) {
      EXPECT_THAT(error.what(), HasSubstr("has changed since it was checked"));
      ++changed;
    }
  }
  // Entries with the same content may still stream, so only some have to be refused, but at least
  // one must be.
  EXPECT_GT(changed, 0);
}

TEST_F(Packing, TheLanguageSwitchesAtOnce) {
  ASSERT_THAT(Pack({}), ElementsAre());
  // Set before subscribing, so that the list holds only the switches made below.
  Terms::SetLanguage("English");
  std::vector<std::string> seen;
  // Looks the term up inside the notice, which shows that the new language already applies when
  // subscribers are told.
  Terms::LanguageChanged().Subscribe([&] { seen.push_back(Terms::Find("Room/lamp")); });
  for (const char* language : {"Russian", "Klingon", "English"}) Terms::SetLanguage(language);

  // Three switches give two notices: there are no terms in Klingon, so that one changes nothing.
  EXPECT_THAT(seen, ElementsAre("Лампа", "Lamp"));
  EXPECT_TRUE(Terms::Find("Room/door").IsNull());
}

}  // namespace
}  // namespace tarvil::pack
