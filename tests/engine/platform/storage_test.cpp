/*
 * Checks that preferences and the device id live in the persistent data folder and what happens
 * when that folder or its contents fail. Closing the preferences, or moving the folder, makes the
 * next access start from what is on disk. Damage and write failures are logged rather than thrown,
 * so the game can go on.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvil {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// SIGKILL runs no exit handlers or destructors, and nothing is flushed here, so what the parent
// finds was saved without help. The quote and dashes in one key would upset an SQL statement it
// was pasted into.
void SetValuesAndDie() {
  Preferences::SetInt("count", 1);
  Preferences::SetInt("count", 2);
  Preferences::SetFloat("volume", 1);
  Preferences::SetString("name'; --", "12");
  Preferences::SetString("gone", "");
  Preferences::Remove("gone");
  std::raise(SIGKILL);
}

TEST(Preferences, SurviveAKillWithTheirKinds) {
  // The function runs in a child process; the lines below read what it left on disk.
  EXPECT_EXIT(SetValuesAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Preferences::GetInt("count"), 2);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_EQ(Preferences::GetString("name'; --"), "12");
  // The text "12" is not turned into a number: a value of another kind gives the fallback.
  EXPECT_EQ(Preferences::GetInt("name'; --", -1), -1);
  EXPECT_TRUE(Preferences::GetString("gone", nullptr).IsNull());
}

TEST(Preferences, ADamagedFileStartsAfresh) {
  const Path file = Folders::Persistent() / "preferences.db";
  Preferences::SetInt("old", 1);
  // Closing first makes sure the copy read below is complete.
  Preferences::Close();
  const std::string whole = *ReadFile(file);

  // One is no database at all, the other a real one cut off partway.
  for (const std::string& damaged : {std::string(5000, 'x'), whole.substr(0, 4200)}) {
    // The next access must open the damaged contents, not go on with an open database.
    Preferences::Close();
    ReplaceFile(file, damaged);
    const LogCapture log;
    EXPECT_FALSE(Preferences::Has("old"));
    Preferences::SetInt("new", 2);
    Preferences::Flush();
    Preferences::Close();
    EXPECT_EQ(Preferences::GetInt("new"), 2);
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("damaged")));
  }
}

TEST(Preferences, AnUnwritableFolderGivesOneMessageAndValuesLastForTheRun) {
  const TempFolder folder;
  // A plain file where a folder is needed blocks writing even for a user whom permissions would
  // not stop.
  ReplaceFile(folder / "file", "");
  Folders::SetPersistent(folder / "file/data");
  const LogCapture log;
  Preferences::SetInt("a", 1);
  Preferences::SetInt("b", 2);
  Preferences::Flush();
  EXPECT_EQ(Preferences::GetInt("b"), 2);
  EXPECT_THAT(log.Lines(),
              ElementsAre(HasSubstr("Cannot write to the data folder " + (folder / "file/data").string())));
  // An id that cannot be stored would differ on each run, so none is given.
  EXPECT_EQ(Device::UniqueId(), "");
}

TEST(Device, EachDataFolderIsOnePlayer) {
  const std::string id = Device::UniqueId();
  EXPECT_EQ(id.size(), 32);
  EXPECT_EQ(Device::UniqueId(), id);
  const TempFolder other;
  // The id belongs to the data folder, not the machine, so a new folder means a new player.
  Folders::SetPersistent(other / "new");
  EXPECT_NE(Device::UniqueId(), id);
}

TEST(Device, NamesTheSystemLanguageInEnglish) {
  // LC_ALL overrides the other locale variables, whatever the machine has set.
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  EXPECT_EQ(Device::Current().systemLanguage, "Russian");
  EXPECT_EQ(Device::LanguageOf("de"), "German");
  EXPECT_EQ(Device::LanguageOf("C"), "English");
}

TEST(Device, NamesALanguageInItsOwnWords) {
  const struct {
    const char* english;
    const char* own;
  } cases[] = {{"English", "English"},
               {"Russian", "Русский"},
               {"German", "Deutsch"},
               {"Spanish", "Español"},
               {"Klingon", "Klingon"}};
  // A language without a known own name comes back unchanged, as "Klingon" does.
  for (const auto& [english, own] : cases) EXPECT_EQ(Device::OwnNameOf(english), own) << english;
}

}  // namespace
}  // namespace tarvil
