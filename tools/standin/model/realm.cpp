#include "standin/model/realm.h"

#include <cmath>

namespace tarvil::standin {
namespace {

constexpr auto kStateFile = "state.json";
constexpr double kDismissSeconds = 0.5;

}  // namespace

Realm::Realm(Options givenOptions, double now)
    : options(std::move(givenOptions)), world(World::Load(options.worldDir)), now(now), random(options.seed) {
  const Path file = options.dataDir / kStateFile;
  if (!std::filesystem::exists(file)) return;
  try {
    savedText = ReadFile(file).value_or("");
    state = State::FromText(savedText);
  } catch (const FormatError& error) {
    throw FormatError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

int Realm::SecondsUntil(double moment) const {
  constexpr double kRoundingSlack = 1e-3;
  return std::max(0, static_cast<int>(std::ceil(moment - now - kRoundingSlack)));
}

Json Realm::TimeRecord(double moment) const {
  return {{"epochSeconds", static_cast<int64_t>(moment)}, {"via", std::llround(moment - now)}};
}

void Realm::After(double seconds, std::function<void()> action) {
  timers.emplace(now + std::max(0.0, seconds), std::move(action));
}

bool Realm::AdvanceTo(double moment) {
  bool any = false;
  while (!timers.empty() && timers.begin()->first <= moment) {
    const auto timer = timers.extract(timers.begin());
    now = timer.key();
    Guarded(timer.mapped());
    any = true;
  }
  now = std::max(now, moment);
  return any;
}

Player& Realm::PlayerOf(const std::string& uuid) {
  const auto found = state.players.find(uuid);
  Require(found != state.players.end() && found->second.IsCreated(), "There is no such player.", ErrorCode::NotFound);
  return found->second;
}

std::vector<Player*> Realm::CreatedPlayers() {
  std::vector<Player*> players;
  for (auto& [uuid, player] : state.players) {
    if (player.IsCreated()) players.push_back(&player);
  }
  return players;
}

std::vector<Player*> Realm::ConnectedPlayers() {
  auto players = CreatedPlayers();
  std::erase_if(players, [this](const Player* player) { return !lobbyPeers.contains(player->uuid); });
  return players;
}

bool Realm::IsOnline(const Player& player) const {
  return player.shownOnline && (player.resident || lobbyPeers.contains(player.uuid));
}

Json Realm::Card(const Player& player) {
  const int rank = RankOf(player);
  Json card = {{"uuid", player.uuid},     {"nickname", player.nickname}, {"gender", player.gender},
               {"avatar", player.avatar}, {"flag", player.flag},         {"level", rank},
               {"rank", RankName(rank)},  {"rankindex", rank},           {"online", IsOnline(player)}};
  if (const Band* group = BandOf(state.groups, player.uuid)) card["group"] = group->ShortRecord();
  if (const Band* clan = BandOf(state.clans, player.uuid)) card["clan"] = clan->ShortRecord();
  return card;
}

void Realm::Push(const std::string& uuid, std::string_view event, const Json& data) {
  if (const auto found = lobbyPeers.find(uuid); found != lobbyPeers.end()) found->second->SendEvent(event, data);
}

void Realm::Dismiss(const std::shared_ptr<Peer>& peer, std::string_view event, const Json& data) {
  peer->SendEvent(event, data);
  After(kDismissSeconds, [peer] { peer->Close(); });
}

void Realm::Stop() {
  timers.clear();
  tournaments.clear();
  lastTournaments = {};
  battles.clear();
  lobbyPeers.clear();
}

void Realm::Save() {
  std::string text = state.ToText();
  if (text == savedText) return;
  ReplaceFile(options.dataDir / kStateFile, text);
  savedText = std::move(text);
}

std::string NewToken() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

std::string RankName(int rank) { return fmt::format("rank_{:02}", rank); }

}  // namespace tarvil::standin
