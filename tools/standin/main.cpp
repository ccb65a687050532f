#include <chrono>
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/base/core/log.h"
#include "engine/base/data/files.h"
#include "standin/transport/listener.h"
#include "standin/transport/server.h"

namespace {

using namespace tarvil;
using namespace tarvil::standin;

constexpr uint16_t kDefaultPort = 8470;

/// Epoch seconds that never step back, whatever happens to the system's clock.
Clock SteadyWallClock() {
  using Seconds = std::chrono::duration<double>;
  const double epochAtStart = Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
  const auto start = std::chrono::steady_clock::now();
  return [=] { return epochAtStart + Seconds(std::chrono::steady_clock::now() - start).count(); };
}

}  // namespace

int main(int argc, char** argv) {
  std::string host = "127.0.0.1";
  uint16_t port = kDefaultPort;
  std::vector<std::string> faults;
  Options options{.dataDir = ProgramFolder() / "standin-data",
                  .contentDir = ProgramFolder() / "server-content",
                  .worldDir = ProgramFolder() / "standin-world",
                  .seed = std::random_device()()};

  CLI::App app("Local stand-in for Tarvil's content, authorization, lobby and game servers.");
  app.add_option("--host", host, "Address to listen on")->capture_default_str();
  app.add_option("--port", port, "Port to listen on; 0 takes any free one")->capture_default_str();
  app.add_option("--data-dir", options.dataDir, "Folder that keeps the players");
  app.add_option("--content-dir", options.contentDir, "Folder served under /assets/");
  app.add_option("--world-dir", options.worldDir, "Folder of the catalogue, the shop and the residents");
  app.add_option("--seed", options.seed, "Seed of everything random in the game");
  app.add_option("--battle-seconds", options.battleSeconds, "Length of every battle")->check(CLI::PositiveNumber);
  app.add_option("--fault", faults, R"(A fault to inject, as JSON: {"on": "model.config", "do": "error"})");
  app.add_flag("--control", options.control, "Accept orders from tests at /control");
  CLI11_PARSE(app, argc, argv);

  try {
    Server server(options, SteadyWallClock());
    for (const auto& fault : faults) server.Control({{"fault", Json::Parse(fault)}});
    Listen(server, host, port, [&](uint16_t boundPort) {
      fmt::print("listening on {}:{}\n", host, boundPort);
      std::fflush(stdout);
    });
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
  }
}
