/*
 * Runs the threaded hasher through a failure and then a success on the same object, stepping
 * frames until its callbacks have come.
 */
#include "core/hashing/md5_file_hasher.h"

#include "engine/base/data/md5.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

using FileHasher = WorldTest;

TEST_F(FileHasher, ReportsAMissingFileAndThenHashesOneOfSeveralBlocks) {
  const TempFolder folder;
  // The distinct ending makes a lost tail change the digest.
  const std::string bytes = std::string(2'500'000, 'a') + "end";
  ReplaceFile(folder / "big", bytes);
  ReplaceFile(folder / "empty", "");
  EXPECT_EQ(Md5Utils::CalculateMD5(folder / "empty"), "d41d8cd98f00b204e9800998ecf8427e");

  bool failed = false;
  float progress = 0;
  String digest;
  Md5FileHasher hasher;
  hasher.OnError.SetAction([&] { failed = true; });
  hasher.OnProgress.SetAction([&](float share) { progress = share; });
  hasher.OnComplite.SetAction([&](const String& hash) { digest = hash; });
  hasher.StartCalculateThread(folder / "missing");
  ASSERT_TRUE(StepUntil([&] { return failed; }));
  EXPECT_FALSE(hasher.IsDone);

  hasher.StartCalculateThread(folder / "big");
  // Digest and final progress arrive through separate actions, so the wait covers both before the
  // digest is compared.
  ASSERT_TRUE(StepUntil([&] { return !digest.empty() && progress == 1; }));
  EXPECT_EQ(digest, Md5::Of(bytes));
}

}  // namespace
}  // namespace tarvil
