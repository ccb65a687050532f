#include <optional>

#include <gtest/gtest.h>

#include "engine/platform/folders.h"
#include "engine/platform/outside/link_opener.h"
#include "support/temp_folder.h"

namespace tarvil {
namespace {

/// Keeps every test away from the developer's own saved game and browser.
class TestSandbox : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Folders::SetPersistent(dataFolder.emplace().GetPath());
    LinkOpener::Use<RecordingLinkOpener>();
  }

  void OnTestEnd(const testing::TestInfo&) override { dataFolder.reset(); }

  std::optional<TempFolder> dataFolder;
};

[[maybe_unused]] const bool installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new TestSandbox);
  return true;
}();

}  // namespace
}  // namespace tarvil
