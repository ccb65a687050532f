// Measures the game's speed and memory against floors taken in the same run, and prints one line for each row.
//
//     tarvil-bench              every row; the exit status is 1 when a target is missed
//     tarvil-bench --only NAME  the rows whose names contain NAME
//     tarvil-bench --only rebuild
//                               only the rebuild rows, which build the whole project from nothing (minutes); a full
//                               run takes them last
//
// The game runs in child processes of this program (`--child KIND`), so that each has its own peak of memory and its
// own start, and the floor of the window in `tarvil-bare-window`. They answer in lines of "figure NAME VALUE".

#include <charconv>

#include <SDL.h>
#include <sys/resource.h>

#include "bench/game_rows.h"
#include "bench/rebuild_rows.h"
#include "bench/rows.h"
#include "support/child_process.h"
#include "support/standin_process.h"
#include "support/temp_folder.h"

namespace tarvil::bench {
namespace {

using Clock = std::chrono::steady_clock;

/// Runs `command` (its program in this program's folder) until it is done, and reads what it printed.
Figures Run(std::vector<std::string> command, double* secondsToReady = nullptr) {
  command.front() = ProgramFolder() / command.front();
  const auto start = Clock::now();
  const ChildProcess child(std::move(command));
  Figures figures;
  for (std::string line = child.ReadLine(); !line.empty(); line = child.ReadLine()) {
    if (line == "ready") {
      if (secondsToReady) *secondsToReady = std::chrono::duration<double>(Clock::now() - start).count();
      continue;
    }
    std::istringstream words(line);
    std::string kind, name;
    double value = 0;
    if (words >> kind >> name >> value && kind == "figure") {
      figures[name] = value;
    } else {
      fmt::print(stderr, "  {}\n", line);
    }
    if (kind == "done") break;
  }
  return figures;
}

Figures RunChild(const std::vector<std::string>& arguments, double* secondsToReady = nullptr) {
  std::vector<std::string> command = {"tarvil-bench", "--child"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return Run(std::move(command), secondsToReady);
}

/// The bare window, with `arguments`.
Figures RunBare(std::vector<std::string> arguments, double* secondsToReady = nullptr) {
  arguments.insert(arguments.begin(), "tarvil-bare-window");
  return Run(std::move(arguments), secondsToReady);
}

/// The children's window is kept out of sight, as the bare window's is. Their sound goes to the machine's card, or
/// where it has none, to SDL's driver that plays to nobody, so that the game opens and feeds it as on a phone.
void ChooseDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (std::getenv("SDL_AUDIODRIVER")) return;
  bool opens = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (opens) {
    SDL_AudioSpec wanted{.freq = 48000, .format = AUDIO_S16SYS, .channels = 2, .samples = 1024};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    opens = device != 0;
    if (opens) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (!opens) setenv("SDL_AUDIODRIVER", "dummy", 1);
  fmt::print("(the game's sound goes to {})\n", opens ? "the sound card" : "no card: SDL's dummy driver");
}

/// A battle of fewer than ten gives no figures, so that its rows miss.
Figures TenPlayersOnly(Figures battle) {
  constexpr int kPlayers = 10;
  if (battle.contains("players") && battle.at("players") >= kPlayers) return battle;
  fmt::print(stderr, "  the battle had {} players, not {}\n", Get(battle, "players"), kPlayers);
  return {{"players", Get(battle, "players")}};
}

int RunParent(const std::string& only) {
  Table table(only);
  if (table.Picks(kRebuildRows)) {
    AddRebuildRows(table, TARVIL_PROJECT_FOLDER);
    return table.Print();
  }
  constexpr double kMiB = 1024.0 * 1024.0;
  ChooseDrivers();

  // The bare window is the floor of the start and of the memory.
  double bareStart = std::numeric_limits<double>::quiet_NaN();
  const Figures bare = RunBare({}, &bareStart);
  const double bareBytes = Get(bare, "peakBytes");

  // The download row's bundle is served with the rest of the content, from a folder of its own.
  const bool download = table.Wants("download");
  const TempFolder content;
  const std::string bundleMd5 = download ? PrepareBigBundle(content / "served") : "";
  const StandinProcess server(download ? std::vector<std::string>{"--content-dir", content / "served"}
                                       : std::vector<std::string>{});
  const TempFolder device;
  const std::vector<std::string> where = {"--server", server.Domain(), "--data-dir", device.GetPath()};
  const auto child = [&](const char* kind, double* secondsToReady = nullptr) {
    std::vector<std::string> arguments = {kind};
    arguments.insert(arguments.end(), where.begin(), where.end());
    return RunChild(arguments, secondsToReady);
  };

  // A first start makes the player and downloads the content, so that the next ones find both.
  child("first");

  double menuStart = std::numeric_limits<double>::quiet_NaN();
  const Figures menu = child("menu", &menuStart);
  table.Add({.name = "start to a usable main menu, known player",
             .figure = menuStart,
             .floor = bareStart,
             .unit = "s",
             .limit = PrescribedStartSeconds() + 5 * bareStart,
             .target = fmt::format("<= {:.2f} s + 5 x floor", PrescribedStartSeconds()),
             .note = fmt::format("{:.1f} s of waits and fades, {} single frames", kPrescribedStartSeconds,
                                 kPrescribedStartFrames)});
  table.Add({.name = "peak memory over the bare window: main menu",
             .figure = (Get(menu, "peakBytes") - bareBytes) / kMiB,
             .floor = bareBytes / kMiB,
             .unit = "MiB",
             .limit = 80,
             .target = "<= 80 MiB"});
  AddMenuRows(table, menu);

  if (table.Wants("shots")) AddWireRow(table, child("wire"));
  if (download) {
    const std::string url = fmt::format("http://{}/assets/Android/1/{}", server.Domain(), kBigBundleName);
    const double bare = BareDownloadSeconds(url, content.GetPath(), bundleMd5);
    AddDownloadRows(table, child("download"), bare);
  }

  // The bots shoot, and miss, so that the battle goes on with all ten in it.
  server.Control({{"missFire", true}});
  const Figures battle = TenPlayersOnly(child("battle"));
  table.Add({.name = "peak memory over the bare window: battle",
             .figure = (Get(battle, "peakBytes") - bareBytes) / kMiB,
             .floor = bareBytes / kMiB,
             .unit = "MiB",
             .limit = 130,
             .target = "<= 130 MiB"});
  AddBattleRows(table, battle);
  if (table.Wants("battle frame")) {
    const auto bareDraw = [&](const char* triangles) {
      const double count = Get(battle, triangles);
      if (std::isnan(count)) return std::numeric_limits<double>::quiet_NaN();
      return Get(RunBare({fmt::format("{:.0f}", count)}), "bareDraw");
    };
    AddBattleFrameRow(table, battle, bareDraw("trianglesHip"), bareDraw("trianglesScope"));
  }

  // Last, as they keep every core busy for minutes.
  if (only.empty()) AddRebuildRows(table, TARVIL_PROJECT_FOLDER);
  return table.Print();
}

}  // namespace
}  // namespace tarvil::bench

int main(int argc, char** argv) {
  using namespace tarvil::bench;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    if (arguments.size() >= 2 && arguments[0] == "--child") return RunChildKind(arguments[1], {argv + 3, argv + argc});
    if (arguments.size() == 2 && arguments[0] == "--only") return RunParent(arguments[1]);
    if (arguments.empty()) return RunParent("");
    fmt::print(stderr, "usage: tarvil-bench [--only NAME]\n");
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tarvil-bench: {}\n", error.what());
    return 1;
  }
}
