#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/launch.h"
#include "drive/driver.h"
#include "engine/base/text/string.h"
#include "support/standin_process.h"

namespace tarvil {

/// Every battle location there is; the battle journeys enter each, and the scene check holds the bundles to this list.
inline constexpr std::array<const char*, 3> kLocations = {"warehouse", "canyon", "summit"};

/// The real game without a display, played by the scripted player against the real stand-in server.
///
///     TEST_F(Journey, OpensTheShop) {
///       Launch();
///       player->Tap("Shop");
///     }
///
/// A failed test leaves a picture of its last frame in failures/ beside the program.
class Journey : public testing::Test {
 protected:
  /// Starts the stand-in with these options. Without this call, it starts with none when first needed.
  StandinProcess& StartServer(std::vector<std::string> arguments) { return server.emplace(std::move(arguments)); }
  StandinProcess& Server() { return server ? *server : StartServer({}); }

  /// Starts the game on the stand-in. A second call is a second run on the same device.
  void Launch(app::LaunchOptions options = {});
  /// A first start, up to the main menu of a new player, who closes the hint over the form and, unless `withHints`,
  /// skips the others. With them, the menu's first hint is closed too.
  void SignUp(std::string_view nickname = "Hawk", app::LaunchOptions options = {}, bool withHints = false);
  /// Closes the hint that is shown, once it has come, with its button of that name, and waits for it to go; the next
  /// may take its place at once.
  void CloseHint(std::string_view button = "Center");
  /// Answers the new player's question whether to skip the hints.
  void SkipHints(bool skip = true) { CloseHint(skip ? "Right" : "Left"); }
  /// Until the main menu has the focus and the lobby has sent the account.
  void WaitForMenu();
  /// The text of that object, once it is visible.
  String TextOf(std::string_view name);
  /// Taps a control, first closing whatever pops up over it.
  void TapPastPopUps(std::string_view name);
  /// Starts in that scene, with no server.
  void LaunchScene(std::string scene);
  void Quit();
  /// The events told to the analytics so far, each with its parameters: `inventory_buy_gun {"name":"kestrel"}`.
  static std::vector<std::string> SentEvents();

  std::optional<drive::Driver> player;
  /// Left off, the daily window would open over whatever a journey is about to tap.
  bool dailyWindowOpensByItself = false;

 private:
  void TearDown() override;
  void Start(app::LaunchOptions options);

  std::optional<StandinProcess> server;
  std::unique_ptr<Application> application;
};

}  // namespace tarvil
