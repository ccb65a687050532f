#include <optional>

#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "engine/platform/outside/link_opener.h"
#include "support/temp_folder.h"

namespace tarvil {
namespace {

/// Keeps every test away from the developer's own saved game and browser, and starts each on the machine as the
/// system describes it, whatever platform the one before played.
class TestSandbox : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest&) override { device = Device::Current(); }

  void OnTestStart(const testing::TestInfo&) override {
    Folders::SetPersistent(dataFolder.emplace().GetPath());
    Device::Current() = *device;
    LinkOpener::Use<RecordingLinkOpener>();
  }

  void OnTestEnd(const testing::TestInfo&) override { dataFolder.reset(); }

  std::optional<TempFolder> dataFolder;
  std::optional<Device> device;
};

[[maybe_unused]] const bool installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new TestSandbox);
  return true;
}();

}  // namespace
}  // namespace tarvil
