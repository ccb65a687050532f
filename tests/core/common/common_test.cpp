/*
 * Checks the small shared helpers: copying and clearing scene objects, walking round a list,
 * testing flags, reading time stamps, keyed callbacks and the log file. The scene test steps a
 * world because destruction is completed only at the next step, while the others mostly call a
 * helper and compare its result.
 */
#include "network/records/common.h"

#include "core/common/action_list.h"
#include "core/common/diagnostics.h"
#include "core/common/enum_extensions.h"
#include "core/common/extensions.h"
#include "core/common/time_stamp_unix.h"
#include "engine/platform/folders.h"
#include "engine/reflect/reflect.h"
#include "network/records/items/catalogue.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

struct Marker : Component {};

}  // namespace

TARVIL_REFLECT(Marker, Component) {}

namespace {

using SceneExtensions = WorldTest;

TEST_F(SceneExtensions, CopiesAHiddenTemplateAndClearsOnlyActiveCopies) {
  const auto root = SceneObject::Create("List");
  const auto original = Spawn<Marker>("Row", root);
  // A position other than zero, so that the copy being placed at the origin shows.
  original->sceneObject->SetLocalPosition({1, 2, 3});
  Extensions::Hide(original);

  const auto copy = Extensions::CreateInstance(original, root);
  EXPECT_TRUE(Extensions::IsShow(copy));
  EXPECT_EQ(copy->sceneObject->GetLocalPosition(), Vector3(0));

  Extensions::DestroyAllChildrenByType<Marker>(root);
  // The copy is hidden at once but exists until the next step. The original was already hidden, so
  // the clearing passed it by.
  EXPECT_TRUE(copy && !Extensions::IsShow(copy));
  Step();
  // The copy is gone by now, and showing it must do no harm.
  Extensions::Show(copy);
  EXPECT_TRUE(original && !copy);
  Extensions::DestroyAllChildren(root, true);
  EXPECT_EQ(root->ChildCount(), 0);
}

TEST(Extensions, StepsRoundAListFromTheFirstOccurrence) {
  // The value 1 occurs twice and its first place counts: 2 follows it, and going back from it
  // wraps round to 3. An empty list returns the value that was passed in.
  const List<int> list = {1, 2, 1, 3};
  EXPECT_EQ(Extensions::GetNextElement(list, 1), 2);
  EXPECT_EQ(Extensions::GetNextElement(list, 3), 1);
  EXPECT_EQ(Extensions::GetPreviousElement(list, 1), 3);
  EXPECT_EQ(Extensions::GetPreviousElement(List<int>(), 7), 7);
}

TEST(Extensions, FlagsMustBeDeclaredAsSuch) {
  EXPECT_TRUE(EnumExtensions::IsFlagSet(FormatShow{6}, FormatShow::RoundTo));
  // A zero flag has no bit that could be set, so it does not count as contained.
  EXPECT_FALSE(EnumExtensions::IsFlagSet(FormatShow{6}, FormatShow{0}));
  EXPECT_THROW(EnumExtensions::IsFlagSet(BattleType::solo, BattleType::solo), std::invalid_argument);
}

TEST(TimeStampUnix, CutsFractionsTowardsZero) {
  // -1500 milliseconds are -1.5 seconds, which become -1; rounding down would give -2.
  EXPECT_EQ(TimeStampUnix::ConvertToUnixTimeSeconds(TimeStampUnix("-1500").GetDateTime()), -1);
  EXPECT_EQ(TimeStampUnix("soon").GetDateTime(), DateTime());
}

TEST(ActionList, KeepsACallbackOncePerKeyAndLetsItRemoveItself) {
  ActionList<int> actions;
  int sum = 0;
  Callback<int> once;
  once = [&](int value) {
    sum += value;
    actions.RemoveEvent("a", once);
  };
  actions.AddEvent("a", once);
  actions.AddEvent("a", once);
  actions.Invoke("b", 100);
  actions.Invoke("a", 1);
  actions.Invoke("a", 10);
  // A sum of 1 rules out three mistakes: a second registration would add 1 more, the key "b" 100,
  // and a callback that survived its own removal 10.
  EXPECT_EQ(sum, 1);
}

TEST(LogToFile, SkipsARepeatedBlock) {
  WallClock::Freeze(DateTime::FromLocal({2024, 3, 5, 7, 8, 9}));
  for (const char* json : {"[1]", "[1]", "[2]"}) LogToFile::PrettyFormatJsonLog(json, "api.txt");
  // Reset before the assertions, so that a failing ASSERT cannot leave the clock frozen for later
  // tests.
  WallClock::Reset();

  List<String> files;
  DirectoryUtils::GetFileRecursive(Folders::Persistent(), files);
  ASSERT_THAT(files.ToVector(), testing::ElementsAre((Folders::Persistent() / "LogApi/api.txt").string()));
  // Day and month are written without leading zeros, the time with them.
  const std::string heading = std::string(46, '*') + "\n\n\n5/3/2024 07:08:09\n";
  EXPECT_EQ(ReadFile(files[0].str()), heading + "[1]\n" + heading + "[2]\n");
}

}  // namespace

}  // namespace tarvil
