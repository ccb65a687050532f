/*
 * Turns a command line into a window with its first scene loaded, and wraps that in a program body
 * that turns exceptions into an exit status. The options go into process-wide state first:
 * folders, culture, server and the start-up function of the services. The window and the scene
 * come after it.
 */
#include "app/launch.h"

#include <csignal>

#include "app/service_list.h"
#include "core/game_state/network_values.h"
#include "core/services/services.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/scene_loader.h"
#include "engine/base/text/culture.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"

namespace tarvil::app {

std::unique_ptr<Application> Launch(const LaunchOptions& options) {
  if (!options.dataDir.empty()) Folders::SetPersistent(options.dataDir);
  Folders::PreparePersistent();
  Culture::SetCurrent(Culture::Of(Device::Current().locale));
  if (!options.server.empty()) NetworkValues::defaultDomen = options.server;
  // Hands over the function's address; nothing is created on this line.
  Services::SetStartUp(&CreateServices);

  // Checking the packed resources takes about as long as opening the window, so both go at once.
  AssetLibrary::BeginOpening();
  auto application = std::make_unique<Application>(
      WindowOptions{.title = "Tarvil", .width = options.width, .height = options.height, .headless = options.headless});
  // Tells a wrong name from a scene that fails to load. Either throw destroys the window made
  // above.
  if (!SceneLoader::CanLoad(options.scene)) throw std::runtime_error("There is no scene " + options.scene);
  if (!SceneLoader::Load(options.scene, LoadMode::Single)) throw std::runtime_error("Cannot load " + options.scene);
  return application;
}

int RunProgram(std::span<const char* const> arguments, bool headless, const std::function<void(Application&)>& run) {
  auto parsed = LaunchOptions::Parse(arguments);
  if (const auto* exit = std::get_if<LaunchOptions::Exit>(&parsed)) return exit->status;
  auto& options = std::get<LaunchOptions>(parsed);
  // The caller decides this, as the parser has no option for it.
  options.headless = headless;

  // A closed pipe must not end the game before it has saved.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    // The temporary pointer lives to the end of this statement, so the application outlasts `run`
    // and is destroyed before the status is returned.
    run(*Launch(options));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", Path(arguments.front()).filename().string(), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace tarvil::app
