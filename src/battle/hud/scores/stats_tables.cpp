/*
 * Builds the score tables for solo and team battles. Every battle event listened to here leads to
 * a full rebuild: the players are collected from the current status, sorted by points, turned into
 * lines with colours, and shown in rows that are reused between rebuilds. The team table also adds
 * up each side's points and frames the side that leads.
 */
#include "battle/hud/scores/stats_tables.h"

#include <algorithm>
#include <map>

#include "core/game_state/game_info.h"
#include "network/protocol/battle_api.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::battle {

using TableSetup = StatsTableGroup::TableSetup;

TARVIL_RECORD(PlayerStatsInfo, Record, nickname, totalKills, totalDies, score, rankIndex, avatar, flag, position,
              nameColor, scoreColor, selected)
TARVIL_REFLECT(PlayerStatsRow, Component) { TARVIL_FIELDS(playerStatsInfo); }
TARVIL_REFLECT(StatsTableColors, Asset) {
  TARVIL_FIELDS(colorBackEvent, colorBackOdd, colorForeground, colorMyForeground);
}
TARVIL_REFLECT(StatsTable, Component) { TARVIL_METHODS(RebuildTable, UpdatePlayerStatus); }
TARVIL_REFLECT(StatsTableSolo, StatsTable) { TARVIL_FIELDS(playerStatsRowTemplate, colors, rowsRoot); }
TARVIL_REFLECT(TableSetup) { TARVIL_FIELDS(playerStatsRowTemplate, root, rowsRoot, totalScore); }
TARVIL_REFLECT(StatsTableGroup, StatsTable) {
  TARVIL_FIELDS(group1, group2, winnerSelector, meForegroundColor, allyForegroundColor, enemyNameColor,
                enemyScoreColor);
}

namespace {

// An empty result means no readable number. It sorts below every number, and a team's total counts
// it as 0.
std::optional<int32_t> PointsOf(const Ref<ConnectedPlayer>& player) {
  return player->stats->GetInt(TypedClientStats::rp.name);
}

/// Those without readable points come last.
void SortByPoints(Participants& players) { std::ranges::stable_sort(players, std::greater{}, PointsOf); }

// Fills in what depends on the player alone. The colours are left to the caller, which picks them
// by table and by `selected`.
PlayerStatsInfo LineOf(const ConnectedPlayer& player, const String& myUuid) {
  const StatsCollection& stats = *player.stats;
  return {.nickname = stats.Get(TypedClientStats::nickname, ""),
          .totalKills = stats.Get(TypedClientStats::totalKill),
          .totalDies = stats.Get(TypedClientStats::totalDeath),
          .score = stats.Get(TypedClientStats::rp),
          .rankIndex = stats.Get(TypedClientStats::rankindex),
          .avatar = stats.Get(TypedClientStats::avatar, ""),
          .flag = stats.Get(TypedClientStats::flag, ""),
          .selected = player.id == myUuid};
}

/// The two teams with the lowest numbers; one that is missing is empty.
std::pair<Participants, Participants> FirstTwoTeams(const Participants& players) {
  // An ordered map, so the lowest team number comes first whatever the order of the players.
  // Players keep their sorted order within a team.
  std::map<int32_t, Participants> byNumber;
  for (const Ref<ConnectedPlayer>& player : players) byNumber[player->team].push_back(player);
  std::pair<Participants, Participants> teams;
  auto team = byNumber.begin();
  // Steps to the next team while moving this one out. With players in teams 2, 5 and 7, the result
  // holds 2 and 5, and team 7 is left out.
  if (team != byNumber.end()) teams.first = std::move(team++->second);
  if (team != byNumber.end()) teams.second = std::move(team->second);
  return teams;
}

}  // namespace

void StatsRows::Show(const std::vector<PlayerStatsInfo>& lines, const Handle<PlayerStatsRow>& rowTemplate,
                     const Handle<SceneObject>& root) {
  // Clears what the scene had under the root, once. It must happen before rows are created, since
  // they are put under the same root and would be destroyed too.
  if (std::exchange(firstRun, false)) {
    for (const Handle<SceneObject>& placeholder : root->Children()) placeholder->DestroyNow();
  }
  for (; rows.size() > lines.size(); rows.pop_back()) rows.back()->sceneObject->DestroyNow();
  while (rows.size() < lines.size()) rows.push_back(Instantiate(rowTemplate, root));
  // Row i is not tied to a player: after a change in the order it simply gets another player's
  // line.
  for (size_t i = 0; i < lines.size(); ++i) rows[i]->SetStats(MakeRef<PlayerStatsInfo>(lines[i]));
}

void StatsTable::OnEnable() {
  namespace events = ClientEvents::battle;
  subscriptions += Network().AddEventListener(events::status, Handler<&StatsTable::RebuildTable>(this));
  subscriptions += Network().AddEventListener(events::playerConnected, Handler<&StatsTable::RebuildTable>(this));
  subscriptions += Network().AddEventListener(events::playerDisconnected, Handler<&StatsTable::RebuildTable>(this));
  subscriptions += Network().AddEventListener(events::updatePlayerStatus, Handler<&StatsTable::RebuildTable>(this));
  // Fills the table from the stored status, since earlier events were missed while disabled.
  RebuildTable();
}

void StatsTable::RebuildTable() {
  const Ref<CurrentGameStatus> status = CurrentGameStatus::Get();
  Participants players;
  for (const auto& [id, player] : status->connectedPlayers) players.push_back(player);
  // The subclass gets its own list, which it may reorder without touching the status.
  FillTable(std::move(players), OwnUuid());
}

void StatsTableSolo::FillTable(Participants players, const String& myUuid) {
  // The sort is stable, so players level on points stay in the order in which they were collected.
  SortByPoints(players);
  std::vector<PlayerStatsInfo> lines;
  for (const Ref<ConnectedPlayer>& player : players) {
    // The reference holds only until the next `emplace_back`, which may move the lines.
    PlayerStatsInfo& line = lines.emplace_back(LineOf(*player, myUuid));
    line.nameColor = Color::White();
    // Only the score's colour marks our own row here; the name stays white.
    line.scoreColor = line.selected ? colors->colorMyForeground : colors->colorForeground;
  }
  rows.Show(lines, playerStatsRowTemplate, rowsRoot);
}

void StatsTableGroup::FillTable(Participants players, const String& myUuid) {
  SortByPoints(players);
  auto [allies, enemies] = FirstTwoTeams(players);
  // Puts our own team in the first group: if we play in the higher-numbered team, the two change
  // places. The colours below depend on this order.
  if (std::ranges::none_of(allies, [&](const auto& player) { return player->id == myUuid; })) allies.swap(enemies);
  FillTeam(group1, allies, myUuid, allyForegroundColor, allyForegroundColor);
  FillTeam(group2, enemies, myUuid, enemyNameColor, enemyScoreColor);
  if (winnerSelector) MarkLeader();
}

void StatsTableGroup::FillTeam(TableSetup& table, const Participants& team, const String& myUuid, Color nameColor,
                               Color scoreColor) {
  std::vector<PlayerStatsInfo> lines;
  // The setup outlives a rebuild, so the sum must start again from 0.
  table.total = 0;
  for (const Ref<ConnectedPlayer>& player : team) {
    PlayerStatsInfo& line = lines.emplace_back(LineOf(*player, myUuid));
    line.nameColor = line.selected ? meForegroundColor : nameColor;
    line.scoreColor = line.selected ? meForegroundColor : scoreColor;
    // Summed from the same reading that the sort uses.
    table.total += PointsOf(player).value_or(0);
  }
  table.rows.Show(lines, table.playerStatsRowTemplate, table.rowsRoot);
  table.totalScore.Invoke(table.total);
  // `MarkLeader` reads this root's position and size straight afterwards, so the layout has to
  // take in the new rows first.
  table.root->ForceLayout();
}

void StatsTableGroup::MarkLeader() {
  // On equal totals this picks `group2`, which does not matter, because the frame is hidden then.
  // With 30 against 20 it is shown around `group1`.
  const RectTransform& leader = *(group1.total > group2.total ? group1 : group2).root;
  winnerSelector->sceneObject->SetActive(group1.total != group2.total);
  winnerSelector->SetAnchoredPosition(leader.GetAnchoredPosition());
  winnerSelector->SetSize(leader.GetSize());
}

}  // namespace tarvil::battle
