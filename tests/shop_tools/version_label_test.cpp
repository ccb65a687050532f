/*
 * Checks the text that VersionLabel puts together from the device, the build info asset and its
 * own switches. Whole texts are compared, so the order of the lines and their line ends count too.
 * The cases build on one another: switches and build info set for one stay set for the next.
 */
#include "shop_tools/version/version_label.h"

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "support/world_test.h"

namespace tarvil::shop_tools {
namespace {

using VersionLabels = WorldTest;

TEST_F(VersionLabels, ShowTheLinesOfTheirSwitchesAsThePlatformHasThem) {
  Device::Current().applicationVersion = "2.0";
  const auto label = Spawn<VersionLabel>();
  label->labelText = Spawn<Text>();
  label->buildInfoAsset = MakeRef<BuildInfoAsset>();
  label->buildInfoAsset->androidVersion = "1.4.2";
  label->buildInfoAsset->dateBuild = "today";
  // The platform is set before the update starts, and the world is stepped until the task is done.
  // The text is copied because the next call rewrites the label.
  const auto shownOn = [&](PlatformKind platform) {
    Device::Current().platform = platform;
    const Task<> update = label->UpdateInfo();
    EXPECT_TRUE(StepUntil([&] { return update.IsDone(); }));
    return std::string(label->labelText->GetText());
  };
  EXPECT_EQ(shownOn(PlatformKind::Android), "");

  label->isShowVersion = label->isShowDateBuild = label->isShowProtocolVersion = label->isShowServerUrl = true;
  // The iPhone takes the device's "2.0" and has no date line, while Android takes "1.4.2" and
  // "today" from the asset.
  EXPECT_EQ(shownOn(PlatformKind::IPhone), "v.2.0 b.1\np.9999\nlocalhost:8470\n");
  EXPECT_EQ(shownOn(PlatformKind::Android), "v.1.4.2 b.1\ntoday\np.9999\nlocalhost:8470\n");

  label->buildInfoAsset->applicationBuildInfo = ApplicationBuildInfo{.buildNumber = "118"};
  label->isShowCloudeInfo = true;
  // The build number is appended to the version, 1.4.2 and 118 giving 1.4.2.118. Commit, time and
  // branch differ from build to build, so they are matched by pattern.
  EXPECT_THAT(shownOn(PlatformKind::Android),
              testing::MatchesRegex("v.1.4.2.118 b.1\ntoday\np.9999\nCommit: .*\nStart build time: 2.*\nBranch: .*\n"
                                    "Tarvil version: [0-9.]+\n\nlocalhost:8470\n"));
}

}  // namespace
}  // namespace tarvil::shop_tools
