#include "journeys/journey.h"

namespace tarvil {

void Journey::Launch(app::LaunchOptions options) {
  if (options.server.empty()) options.server = Server().Domain();
  Start(std::move(options));
}

void Journey::LaunchScene(std::string scene) { Start({.scene = std::move(scene)}); }

void Journey::Start(app::LaunchOptions options) {
  Quit();
  options.headless = true;
  application = app::Launch(options);
  player.emplace(*application);
}

void Journey::Quit() {
  player.reset();
  application.reset();
}

void Journey::TearDown() {
  if (application && HasFailure()) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const Path file = ProgramFolder() / "failures" / fmt::format("{}.{}.png", test.test_suite_name(), test.name());
    drive::Driver::Shot(file);
    fmt::print("The last frame is in {}\nIts texts: {}\nIts controls: {}\n", file.string(),
               fmt::join(drive::Driver::Texts(), " | "), fmt::join(drive::Driver::Controls(), " "));
  }
  Quit();
}

}  // namespace tarvil
