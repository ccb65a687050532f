#include "bench/game_rows.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/json.hpp>

#include "allocation_support/allocation_count.h"
#include "app/launch.h"
#include "battle/matchmaking/battle_query_ui.h"
#include "battle/others/another_player_manager.h"
#include "battle/presentation/dynamic_camera_resolution.h"
#include "bench/child_report.h"
#include "content/download/bundle_list.h"
#include "content/download/download_assets_service.h"
#include "core/game_state/lobby_authorization_service.h"
#include "core/services/services.h"
#include "core/settings/saved_settings.h"
#include "drive/driver.h"
#include "engine/base/data/md5.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/input/probe.h"
#include "metagame/rating/rating_main.h"
#include "metagame/rating/rating_rows.h"
#include "metagame/tutorial/model/tutorial_service.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"
#include "network/protocol/cheat_api.h"
#include "network/protocol/rating_api.h"
#include "support/test_web_socket_server.h"
#include "ui/lists/table_ui.h"
#include "ui/scenes/preload_scene_dispatcher.h"
#include "ui/scenes/scene_buttons.h"
#include "ui/tabs/tab_group.h"
#include "ui/tabs/tab_panel.h"
#include "ui/tabs/tab_selector.h"

namespace tarvil::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kMeasuredFrames = 240;
constexpr int kHiddenObjects = 10'000;
/// Frames come at the game's default frame rate, as the player's window runs them.
const float kFrameSeconds = 1.0f / static_cast<float>(SavedSettings{}.frameRate);

/// Sleeps until the next frame is due, counted from when the last one was, as the window's loop does.
void WaitForFrame() {
  static auto due = Clock::now();
  due = std::max(due + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameSeconds)),
                 Clock::now());
  std::this_thread::sleep_until(due);
}

/// One frame of the world as the window would run it, drawn and finished on the device (the window out of sight has
/// nothing to swap; without it the device would pile up every frame's work). Returns its main-thread seconds, with
/// the finish when `finished`.
double Frame(bool finished = false) {
  WaitForFrame();
  RenderSystem::Get().drawsFrames = true;
  const auto start = Clock::now();
  World::Current().Step(kFrameSeconds);
  const double stepped = std::chrono::duration<double>(Clock::now() - start).count();
  glFinish();
  return finished ? std::chrono::duration<double>(Clock::now() - start).count() : stepped;
}

/// The median main-thread time of frames that are drawn and finished on the device, to set beside a bare draw.
double FinishedFrames(int count = kMeasuredFrames) {
  std::vector<double> seconds;
  for (int frame = 0; frame < count; ++frame) seconds.push_back(Frame(true));
  return Median(seconds);
}

struct FrameFigures {
  double medianSeconds = 0;
  double medianAllocations = 0;
  double mostAllocations = 0;
};

FrameFigures MeasureFrames(int count = kMeasuredFrames) {
  std::vector<double> seconds, allocations;
  for (int frame = 0; frame < count; ++frame) {
    const AllocationCount counted;
    seconds.push_back(Frame());
    allocations.push_back(static_cast<double>(counted.Count()));
  }
  return {.medianSeconds = Median(seconds),
          .medianAllocations = Median(allocations),
          .mostAllocations = std::ranges::max(allocations)};
}

int DrawCalls() {
  Frame();
  return RenderSystem::Get().Stats().drawCalls;
}

/// The prefix of the draw calls of each state of the menu's screens counted: "drawIn:Shop", "drawIn:Shop:<tab's path>".
constexpr std::string_view kMenuStateDraws = "drawIn:";
/// More than any screen has, so that tabs which keep appearing end the walk.
constexpr int kMostTabsOfAScreen = 40;

class Game {
 public:
  explicit Game(std::span<const char* const> arguments) {
    std::vector<const char*> line = {"tarvil"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    auto parsed = app::LaunchOptions::Parse(line);
    if (!std::holds_alternative<app::LaunchOptions>(parsed)) throw std::runtime_error("bad options for the game");
    // As the player's program runs: the sound card open, and every frame drawn.
    application = app::Launch(std::get<app::LaunchOptions>(parsed));
    player.emplace(*application);
  }

  /// Until the menu takes taps: in focus, signed in, and no longer under the cover of the move into it.
  void WaitForMenu() {
    const auto isInMenu = [] {
      return ui::PreloadSceneDispatcher::IsSceneInFocus("MainMenu") &&
             LobbyAuthorizationService::Get().IsAuthorized() && probe::FindObjects("Transition/Uncover/Cover").empty();
    };
    player->WaitUntil(isInMenu, "arriving in the main menu");
  }

  void CloseHint(std::string_view button) {
    constexpr double kHideSeconds = 0.5;
    player->Tap(fmt::format("TutorialHint/Frame/Buttons/{}", button));
    player->WaitUntil([] { return !metagame::Tutorial()->GetModalWindow()->IsShow(); }, "the hint closing");
    player->Sleep(kHideSeconds);
  }

  /// Closes what pops up over the menu for a while after it opens, and until nothing has for a second.
  void DismissPopUps(double seconds = 6) {
    constexpr auto kQuiet = 1s, kPatience = 15s;
    const auto start = Clock::now();
    auto lastSeen = start;
    const auto until = start + std::chrono::duration<double>(seconds);
    while (Clock::now() < until || (Clock::now() - lastSeen < kQuiet && Clock::now() - start < kPatience)) {
      for (const char* control : {"Dismiss", "FriendRequest/Frame/Close", "DailyWindow/Frame/Close",
                                  "TutorialHint/Frame/Buttons/Center", "Claim"}) {
        if (!drive::Driver::Sees(control)) continue;
        player->Tap(control);
        lastSeen = Clock::now();
      }
      player->Sleep(0.2);
    }
  }

  template <class Method, class Params>
  auto Ask(const Method& method, Params params) {
    const auto reply = Network().SendAsync(method, std::move(params));
    player->WaitUntil([&] { return reply.IsDone(); }, "the reply");
    return reply.Result();
  }

  void EnterBattle(const String& location) {
    if (!ui::PreloadSceneDispatcher::IsSceneCanLoad(location)) Download(location);
    const auto object = SceneObject::Create("BenchQuery");
    const auto query = object->AddComponent<battle::BattleQueryUI>();
    query->sceneLoader = object->AddComponent<ui::SceneManagerUI>();
    query->RequestBattle(location, BattleType::solo);
    constexpr double kBattlePatience = 90;
    player->Wait("Zoom", kBattlePatience);
    player->WaitUntilGone("Preparation", kBattlePatience);
  }

  void Download(const String& location) {
    const auto download = Services::Get<content::DownloadAssetsService>()->LoadAssetsAsync({location});
    constexpr double kDownloadPatience = 120;
    player->WaitUntil([&] { return download.IsDone(); }, "the location's download", kDownloadPatience);
  }

  std::optional<drive::Driver> player;

 private:
  std::unique_ptr<Application> application;
};

int RunFirst(std::span<const char* const> arguments) {
  Game game(arguments);
  game.player->Tap("AcceptTerms");
  // The newcomer's hint covers the form; the second one offers to skip the rest of the tutorial.
  game.CloseHint("Center");
  game.player->Type("Nickname", "Bench");
  game.player->Tap("CreatePlayer");
  game.CloseHint("Right");
  game.WaitForMenu();
  game.DismissPopUps();
  // The hard location, with room for ten, is open from a higher rank on.
  constexpr int64_t kReputation = 2000;
  game.Ask(ClientApi::cheat::reppointsSet, LongValueParam{.value = kReputation});
  game.Download("summit");
  return 0;
}

int CountObjects(const SceneObject& object) {
  int count = 1;
  for (const Handle<SceneObject>& child : object.Children()) count += CountObjects(*child);
  return count;
}

/// Adds `kHiddenObjects` objects of the game's own to the main menu: copies of one of its entries (each a picture, a
/// button and a text with its icons), in a panel of the menu's screen, each shown and then hidden as the game hides a
/// control. Returns the panel.
Handle<SceneObject> AddHiddenEntries() {
  const auto entries = probe::FindObjects("Left/Inventory");
  if (entries.empty()) throw drive::DriveError("no entry of the main menu to copy");
  const Handle<SceneObject>& entry = entries[0];
  const Handle<SceneObject> panel = SceneObject::Create("BenchHidden", entry->GetParent()->GetParent());
  const int copies = kHiddenObjects / CountObjects(*entry);
  for (int i = 0; i < copies; ++i) engine::Instantiate(entry, panel)->Hide();
  // What the division leaves over, as copies of one of the entry's innermost parts, so that the count is exact.
  Handle<SceneObject> part = entry;
  while (!part->Children().empty()) part = part->Children()[0];
  for (int left = kHiddenObjects - (CountObjects(*panel) - 1); left > 0; --left)
    engine::Instantiate(part, panel)->Hide();
  return panel;
}

bool IsTab(const SceneObject& object) {
  if (object.GetComponent<ui::TabGroupItem>()) return true;
  const Handle<SceneObject> parent = object.GetParent();
  if (!parent) return false;
  const auto bar = parent->GetComponentInParent<ui::TabPanel>();
  const auto strip = parent->GetComponentInParent<ui::TabSelectorBase>();
  return (bar && bar->rootTabs == parent) || (strip && strip->rootTabs == parent);
}

/// Taps each tab that can be reached, and each that a tab shows in turn, and counts the draw calls of each state.
void CountTabs(Game& game, const std::string& screen) {
  std::set<std::string> visited;
  for (int tabs = 0; tabs < kMostTabsOfAScreen; ++tabs) {
    std::optional<std::string> next;
    for (const Handle<SceneObject>& control : probe::ReachableControls()) {
      if (!IsTab(*control)) continue;
      std::string path(std::string_view(control->GetPath()));
      if (visited.insert(path).second) {
        next = std::move(path);
        break;
      }
    }
    if (!next) return;
    game.player->Tap(*next);
    game.player->Sleep(1);
    Say(fmt::format("{}{}:{}", kMenuStateDraws, screen, *next), DrawCalls());
  }
}

/// Each screen that the dispatcher preloads, as it opens and on each of its tabs, and the daily award's window over the
/// main menu.
void MeasureMenuDrawCalls(Game& game) {
  const auto& screens = ui::Scenes().listPreloadScenes->GetListScenes()->sceneItems;
  int counted = 0;
  for (const ui::SceneItem& item : screens) {
    const std::string screen(std::string_view(item.sceneName));
    try {
      ui::Scenes().SetSceneFocus(item.sceneName);
      game.player->WaitUntil([&] { return ui::PreloadSceneDispatcher::IsSceneInFocus(item.sceneName); },
                             screen + " in focus");
      game.player->Sleep(2);
      Say(fmt::format("{}{}", kMenuStateDraws, screen), DrawCalls());
      CountTabs(game, screen);
      ++counted;
    } catch (const drive::DriveError& error) {
      fmt::print("{}: {}\n", screen, error.what());
    }
  }
  Say("menuScreens", static_cast<double>(screens.Count()));
  Say("menuScreensCounted", counted);

  ui::Scenes().SetSceneFocus("MainMenu");
  game.player->Wait("Play");
  game.player->Tap("Daily");
  game.player->Wait("DailyWindow/Frame/Close");
  game.player->Sleep(1);
  Say(fmt::format("{}MainMenu:DailyWindow", kMenuStateDraws), DrawCalls());
  Say("menuDailyCounted", 1);
  game.player->Tap("DailyWindow/Frame/Close");
  game.player->WaitUntilGone("DailyWindow/Frame/Close");
}

/// `count` entries as the server sends them: its own rating's rows (players with names of every length, avatars,
/// flags, scores and insignias), over and over, each time with the next positions and, from the second time on, a
/// number after each name, as that many players would have.
List<UserSoloRatingData> ServerRatingEntries(Game& game, int count) {
  const auto reply = game.Ask(ClientApi::rating::soloTotal, RatingParams{.withMe = true, .count = count});
  if (reply.HasError() || !reply.data || reply.data->list.empty()) throw drive::DriveError("no rating from the server");
  const auto& served = reply.data->list;
  List<UserSoloRatingData> entries;
  for (int i = 0; i < count; ++i) {
    UserSoloRatingData entry = served[i % served.Count()].OrDefault();
    ShortUserInfo user = entry.user.OrDefault();
    if (const int round = i / served.Count(); round > 0) user.nickname = fmt::format("{}{}", user.nickname, round);
    entry.user = std::move(user);
    entry.position = i + 1;
    entries.Add(std::move(entry));
  }
  return entries;
}

/// Gives the table's rows back and lets go of them, so that the next fill makes every row as a player's first does.
void EmptyPool(ui::TableUI& table) {
  table.ClearTable();
  for (const auto& root : {table.itemsRoot, table.topRoot, table.bottomRoot}) {
    for (const Handle<SceneObject>& row : root->Children()) row->DestroyNow();
  }
}

void MeasureRating(Game& game) {
  constexpr int kFew = 100, kMany = 1000;
  const List<UserSoloRatingData> entries = ServerRatingEntries(game, kMany);
  game.player->Tap("Rating");
  game.player->Sleep(2);
  const auto screen = World::Current().FindComponent<metagame::RatingMain>();
  if (!screen) throw drive::DriveError("no rating screen");
  ui::TableUI& table = *screen->table;
  const auto fill = [&](int rows, bool cold) {
    if (cold) EmptyPool(table);
    table.ClearTable();
    Frame();
    const auto start = Clock::now();
    for (int i = 0; i < rows; ++i) {
      table.AddItem(metagame::RatingUitls::CreateRow(entries[i], screen->soloTemplate, table.itemsRoot));
    }
    table.SetFixedItem(ui::TableUI::kNoItem);
    RenderSystem::Get().drawsFrames = true;
    World::Current().Step(kFrameSeconds);
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  constexpr int kTries = 5;
  std::vector<double> few, many, manyWarm;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    few.push_back(fill(kFew, true));
    many.push_back(fill(kMany, true));
    manyWarm.push_back(fill(kMany, false));
  }
  Say("rating100", Median(few));
  Say("rating1000", Median(many));
  Say("rating1000Warm", Median(manyWarm));
  table.ClearTable();
  game.player->Tap("Back");
  game.player->Wait("Play");
}

int RunMenu(std::span<const char* const> arguments) {
  Game game(arguments);
  game.WaitForMenu();
  fmt::print("ready\n");
  std::fflush(stdout);
  game.DismissPopUps();
  Say("peakBytes", PeakBytes());

  const FrameFigures idle = MeasureFrames();
  Say("allocMenu", idle.medianAllocations);
  Say("allocMenuMost", idle.mostAllocations);
  Say("frameMenu", idle.medianSeconds);

  const Handle<SceneObject> hidden = AddHiddenEntries();
  Say("hiddenObjects", static_cast<double>(CountObjects(*hidden) - 1));
  const FrameFigures crowded = MeasureFrames();
  Say("frameMenuHidden", crowded.medianSeconds);
  // Again once they are gone, so that a drift of the machine's load shows.
  hidden->DestroyNow();
  Frame();
  Say("frameMenuAgain", MeasureFrames().medianSeconds);

  MeasureMenuDrawCalls(game);
  MeasureRating(game);
  return 0;
}

/// Frames of the battle, drawn and finished, as the player has them, as "finished<view>". Then the same with a dynamic
/// resolution on the world's camera with its defaults, which the battle leaves out: the frames as "dynamic<view>", the
/// median scale over them as "scale<view>" and the lowest as "lowestScale<view>"; then held at its lowest scale as
/// "lowest<view>", and at full scale, still timed, as "timed<view>".
void SayFinishedFrames(const std::string& view) {
  Say("finished" + view, FinishedFrames());
  const Handle<Camera> world = Camera::Main();
  if (!world) return;
  const auto resolution = world->sceneObject->AddComponent<battle::DynamicCameraResolution>();
  // It takes its cameras when it is enabled.
  resolution->SetEnabled(false);
  resolution->affectedCameraList.Add(world);
  resolution->measureCameraList.Add(world);
  resolution->SetEnabled(true);
  std::vector<double> seconds, scales;
  for (int frame = 0; frame < kMeasuredFrames; ++frame) {
    seconds.push_back(Frame(true));
    scales.push_back(resolution->GetCurrentScale());
  }
  Say("dynamic" + view, Median(seconds));
  Say("scale" + view, Median(scales));
  Say("lowestScale" + view, std::ranges::min(scales));
  resolution->manualTargetScaleEnabled = true;
  resolution->manualTargetScale = resolution->minScale;
  Say("lowest" + view, FinishedFrames());
  resolution->manualTargetScale = 1;
  Frame();
  Say("timed" + view, FinishedFrames());
  resolution->DestroyComponentNow();
}

int RunBattle(std::span<const char* const> arguments) {
  Game game(arguments);
  game.WaitForMenu();
  game.DismissPopUps();
  game.EnterBattle("summit");
  game.player->Sleep(3);
  // The fewest that were in it whenever they were counted: the rows stand for a battle of ten all through.
  int players = std::numeric_limits<int>::max();
  const auto countPlayers = [&] {
    const auto others = World::Current().FindComponent<battle::AnotherPlayerManager>();
    players = std::min(players, others ? others->GetAllPlayers().Count() + 1 : 0);
  };
  countPlayers();
  Say("drawBattleHip", DrawCalls());
  const FrameFigures hip = MeasureFrames();
  Say("frameBattleHip", hip.medianSeconds);
  Say("allocBattle", hip.medianAllocations);
  Say("allocBattleMost", hip.mostAllocations);
  Say("trianglesHip", RenderSystem::Get().Stats().triangles);
  countPlayers();

  game.player->Tap("Zoom");
  game.player->Sleep(1);
  Say("drawBattleScope", DrawCalls());
  Say("trianglesScope", RenderSystem::Get().Stats().triangles);
  const FrameFigures scope = MeasureFrames();
  Say("frameBattleScope", scope.medianSeconds);
  Say("allocBattleScope", scope.medianAllocations);
  SayFinishedFrames("Scope");
  countPlayers();
  game.player->Tap("Zoom");
  game.player->Sleep(1);
  SayFinishedFrames("Hip");
  Say("peakBytes", PeakBytes());
  countPlayers();
  Say("players", players);
  return 0;
}

int RunDownload(std::span<const char* const> arguments) {
  Game game(arguments);
  game.WaitForMenu();
  // The menu settles first, so that the frames are of the menu while it downloads: its windows that open after a wait
  // (the daily award's, three seconds after the menu) are shown and closed before the download starts, as for the
  // menu's own rows.
  game.DismissPopUps();
  MeasureFrames(60);
  const auto start = Clock::now();
  const auto download =
      Services::Get<content::DownloadAssetsService>()->LoadAssetsAsync({String(std::string(kBigBundleName))});
  std::vector<double> frames;
  constexpr double kPatience = 300;
  while (!download.IsDone()) {
    frames.push_back(Frame());
    if (std::chrono::duration<double>(Clock::now() - start).count() > kPatience) {
      throw drive::DriveError("the download took too long");
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  Say("downloadOk", download.Result() ? 1 : 0);
  Say("downloadSeconds", seconds);
  Say("downloadFrames", static_cast<double>(frames.size()));
  Say("downloadFrameMedian", Median(frames));
  Say("downloadFrameMost", frames.empty() ? 0 : std::ranges::max(frames));
  return 0;
}

constexpr int kShots = 300'000;
int shotsHeard = 0;

std::vector<std::string> ShotFrames() {
  std::vector<std::string> frames;
  frames.reserve(kShots);
  for (int i = 0; i < kShots; ++i) {
    frames.push_back(fmt::format(R"({{"type":"event","name":"event.game.playerShot","data":{{"attackPlayerId":"bot{}",)"
                                 R"("damagePlayerId":"me","isHit":true,"damageHp":30,"currentAffterDamageHP":{}}}}})",
                                 i % 10, i % 100));
  }
  return frames;
}

/// The floor: the same frames read by Beast and parsed by Boost.JSON, and nothing else.
double BareShotSeconds(int port) {
  namespace websocket = boost::beast::websocket;
  using boost::asio::ip::tcp;
  const auto start = Clock::now();
  boost::asio::io_context io;
  websocket::stream<tcp::socket> socket(io);
  socket.next_layer().connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port));
  socket.handshake("127.0.0.1", "/");
  boost::beast::flat_buffer buffer;
  for (int i = 0; i < kShots; ++i) {
    socket.read(buffer);
    const auto bytes = buffer.cdata();
    boost::json::value value = boost::json::parse({static_cast<const char*>(bytes.data()), bytes.size()});
    benchmark::DoNotOptimize(value);
    buffer.clear();
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  boost::system::error_code ignored;
  socket.next_layer().close(ignored);
  return seconds;
}

int RunWire(std::span<const char* const> arguments) {
  Game game(arguments);
  game.WaitForMenu();
  game.DismissPopUps(1);
  TestWebSocketServer shooter;
  shooter.GreetWith(ShotFrames());

  const double bare = BareShotSeconds(shooter.Port());
  const auto subscription = Network().AddEventListener(ClientEvents::battle::playerShot,
                                                       [](const Ref<GamePlayerShotData>&) { ++shotsHeard; });
  const auto start = Clock::now();
  Network().ConnectToServer({.WorkUrl = shooter.Url("/game"), .TypeServer = ServerType::GameServer});
  constexpr double kPatience = 300;
  game.player->WaitUntil([] { return shotsHeard >= kShots; }, "every shot heard", kPatience);
  const double typed = std::chrono::duration<double>(Clock::now() - start).count();
  Network().DisconnectToServer(ServerType::GameServer);
  Say("wireBare", kShots / bare);
  Say("wireTyped", kShots / typed);
  return 0;
}

}  // namespace

double PrescribedStartSeconds() {
  return kPrescribedStartSeconds + kPrescribedStartFrames / static_cast<double>(SavedSettings{}.frameRate);
}

int RunChildKind(std::string_view kind, std::span<const char* const> arguments) {
  int status = 2;
  try {
    if (kind == "first") status = RunFirst(arguments);
    if (kind == "menu") status = RunMenu(arguments);
    if (kind == "battle") status = RunBattle(arguments);
    if (kind == "wire") status = RunWire(arguments);
    if (kind == "download") status = RunDownload(arguments);
  } catch (const std::exception& error) {
    fmt::print("{} failed: {}\n", kind, error.what());
    status = 1;
  }
  fmt::print("done\n");
  std::fflush(stdout);
  return status;
}

std::string PrepareBigBundle(const std::filesystem::path& contentFolder) {
  namespace fs = std::filesystem;
  fs::copy(ProgramFolder() / "server-content", contentFolder, fs::copy_options::recursive);
  // Noise that no transport could squeeze, the same in every run.
  std::string bytes(kBigBundleBytes, '\0');
  uint64_t state = 0x9E3779B97F4A7C15;
  for (size_t at = 0; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    std::memcpy(bytes.data() + at, &state, sizeof state);
  }
  const std::string md5 = Md5::Of(bytes);
  for (const auto& entry : fs::recursive_directory_iterator(contentFolder)) {
    if (entry.path().filename() != content::AssetBundlesStrings::kFileNameInfoAssetBundle) continue;
    ReplaceFile(entry.path().parent_path() / std::string(kBigBundleName), bytes);
    Json list = Json::Parse(*ReadFile(entry.path()));
    list["allAssets"].EditItems().push_back({{"fileName", std::string(kBigBundleName)},
                                             {"fileSizeBytes", bytes.size()},
                                             {"hashMd5", md5},
                                             {"storage", "Server"}});
    ReplaceFile(entry.path(), list.Dump());
  }
  return md5;
}

double BareDownloadSeconds(const std::string& url, const std::filesystem::path& folder, const std::string& md5) {
  const std::filesystem::path file = folder / "bare-download";
  const std::string command = fmt::format("curl -s -o '{}' '{}' && md5sum '{}'", file.string(), url, file.string());
  const auto start = Clock::now();
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nan("");
  std::array<char, 256> line{};
  const bool read = std::fgets(line.data(), line.size(), pipe) != nullptr;
  const int status = pclose(pipe);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::filesystem::remove(file);
  return read && status == 0 && std::string_view(line.data()).starts_with(md5) ? seconds : std::nan("");
}

void AddDownloadRows(Table& table, const Figures& figures, double bareSeconds) {
  const auto get = [&](const std::string& name) { return Get(figures, name); };
  const bool whole = get("downloadOk") == 1;
  table.Add({.name = "download and verify a 256 MiB bundle",
             .figure = whole ? get("downloadSeconds") : std::nan(""),
             .floor = bareSeconds,
             .unit = "s",
             .limit = 1.15 * bareSeconds,
             .target = "<= 1.15 x floor",
             .note = whole ? "the floor is curl -o, then md5sum" : "the download failed"});
  const double median = get("downloadFrameMedian") * 1e3;
  // Frames beside a download that failed say nothing of a download's.
  table.Add({.name = "longest main-thread frame during the download",
             .figure = whole ? get("downloadFrameMost") * 1e3 : std::nan(""),
             .floor = median,
             .unit = "ms",
             .limit = 3 * median,
             .target = "<= 3 x median",
             .note = fmt::format("{} frames", get("downloadFrames"))});
}

void AddMenuRows(Table& table, const Figures& figures) {
  const auto get = [&](const std::string& name) { return Get(figures, name); };
  constexpr int kMenuDrawCalls = 40;
  // A screen that did not open, or a child that stopped before the screens or the daily award's window, leaves the
  // figure NaN: a miss.
  const bool allCounted = get("menuScreensCounted") == get("menuScreens") && get("menuDailyCounted") == 1;
  double most = allCounted ? 0 : std::nan("");
  std::string which, over;
  int states = 0;
  for (const auto& [name, calls] : figures) {
    if (!name.starts_with(kMenuStateDraws)) continue;
    ++states;
    const std::string state = name.substr(kMenuStateDraws.size());
    if (calls > kMenuDrawCalls) over += fmt::format("; {} {}", state, calls);
    if (calls > most) {
      most = calls;
      which = state;
    }
  }
  table.Add({.name = "draw calls: the busiest menu screen",
             .figure = most,
             .unit = "",
             .limit = kMenuDrawCalls,
             .target = "<= 40",
             .note = fmt::format("{}, of {} states of {} screens{}", which, states, get("menuScreens"), over)});
  table.Add({.name = "heap allocations, median frame: idle main menu",
             .figure = get("allocMenu"),
             .limit = 0,
             .target = "0",
             .note = fmt::format("most in one frame {}", get("allocMenuMost"))});
  const double frame = get("frameMenu");
  table.Add({.name = "main menu frame with 10,000 hidden objects",
             .figure = get("frameMenuHidden") * 1e3,
             .floor = frame * 1e3,
             .unit = "ms",
             .limit = 1.1 * frame * 1e3,
             .target = "<= 1.1 x floor",
             .note = fmt::format("{} objects; again once they are gone {:.3g} ms", get("hiddenObjects"),
                                 get("frameMenuAgain") * 1e3)});
  const double hundred = get("rating100");
  table.Add({.name = "rating table of 1,000 rows against 100",
             .figure = get("rating1000") * 1e3,
             .floor = hundred * 1e3,
             .unit = "ms",
             .limit = 12 * hundred * 1e3,
             .target = "<= 12 x floor",
             .note = fmt::format("rows made anew; from the pool {:.3g} ms", get("rating1000Warm") * 1e3)});
}

void AddBattleFrameRow(Table& table, const Figures& battle, double bareHip, double bareScope) {
  const auto get = [&](const std::string& name) { return Get(battle, name); };
  struct View {
    const char* name;
    const char* figures;
    double bare;
  };
  for (const View& view : {View{"scope down", "Hip", bareHip}, View{"scope up", "Scope", bareScope}}) {
    table.Add({.name = fmt::format("battle frame at 1280x720, {}", view.name),
               .figure = get(fmt::format("finished{}", view.figures)) * 1e3,
               .floor = view.bare * 1e3,
               .unit = "ms",
               .limit = 2.5 * view.bare * 1e3,
               .target = "<= 2.5 x floor",
               .note = fmt::format(
                   "{} triangles; with a dynamic resolution {:.3g} ms at scale {:.2f} (lowest {:.2f}), "
                   "{:.3g} ms held at its lowest, {:.3g} ms held at full scale",
                   get(fmt::format("triangles{}", view.figures)), get(fmt::format("dynamic{}", view.figures)) * 1e3,
                   get(fmt::format("scale{}", view.figures)), get(fmt::format("lowestScale{}", view.figures)),
                   get(fmt::format("lowest{}", view.figures)) * 1e3, get(fmt::format("timed{}", view.figures)) * 1e3)});
  }
}

void AddBattleRows(Table& table, const Figures& figures) {
  const auto get = [&](const std::string& name) { return Get(figures, name); };
  // The worse of the two views, and no figure when either is missing.
  const auto worse = [](double hip, double scope) {
    return std::isnan(hip) || std::isnan(scope) ? std::nan("") : std::max(hip, scope);
  };
  constexpr int kBattleDrawCalls = 120;
  table.Add({.name = "draw calls: a battle, hip or scope",
             .figure = worse(get("drawBattleHip"), get("drawBattleScope")),
             .limit = kBattleDrawCalls,
             .target = "<= 120",
             .note = fmt::format("{} players", get("players"))});
  table.Add({.name = "heap allocations, median frame: 10-player battle",
             .figure = worse(get("allocBattle"), get("allocBattleScope")),
             .limit = 0,
             .target = "0",
             .note = fmt::format("most in one frame {}", get("allocBattleMost"))});
}

}  // namespace tarvil::bench

namespace tarvil::bench {

void AddWireRow(Table& table, const Figures& figures) {
  const double bare = Get(figures, "wireBare");
  const double typed = Get(figures, "wireTyped");
  table.Add({.name = "300,000 shots from a socket to a typed listener",
             .figure = typed / 1e3,
             .floor = bare / 1e3,
             .unit = "k/s",
             .limit = 0.5 * bare / 1e3,
             .target = ">= 0.5 x floor",
             .atLeast = true});
}

}  // namespace tarvil::bench
