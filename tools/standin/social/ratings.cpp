/*
 * Ranks players, clans and groups, and pays out and restarts the weekly scores. A Rating names the
 * score, period and league; the Ranked functions turn it into a sorted list, which serves both the
 * rating queries and the weekly prizes. TurnWeek must award prizes while the finished week is
 * still in place, then move the players to the new week, and only then the bands, whose sums are
 * taken from their members. The realm's stored week number keeps a week from being turned twice.
 */
#include "standin/social/ratings.h"

#include "standin/lobby/rewards.h"
#include "standin/social/clans.h"
#include "standin/social/groups.h"

namespace tarvil::standin {
namespace {

constexpr int64_t kSecondsPerWeek = 7 * kSecondsPerDay;
/// The epoch began on a Thursday, and weeks begin on Monday.
constexpr int64_t kFirstMonday = 4 * kSecondsPerDay;
constexpr int64_t kDefaultRows = 100;

enum class Period { Total, Current, Previous };
enum class League { All, Beginners, Experts, Friends };

/// What a rating counts, and among whom.
struct Rating {
  // A pointer to the score's field, which lets one piece of ranking code serve points, kills and
  // tournaments.
  int64_t WeekScores::* measure;
  Period period;
  League league = League::All;
};

// Overloaded for players and bands, so that ScoresOf can treat both alike.
WeekScores TotalsOf(const Player& player) { return {player.repPoints, player.career.kills}; }
WeekScores TotalsOf(const Band& band) { return {band.totalScore}; }

template <class Entrant>
WeekScores ScoresOf(const Entrant& entrant, Period period) {
  if (period == Period::Total) return TotalsOf(entrant);
  return period == Period::Current ? entrant.week : entrant.lastWeek;
}

/// Best first. Last week's table holds only those who scored in it: a clan founded since, or a player who came since,
/// took no part in it.
template <class Entrant>
void Rank(std::vector<Entrant*>& entrants, const Rating& rating) {
  const auto score = [&](const Entrant* one) { return ScoresOf(*one, rating.period).*rating.measure; };
  if (rating.period == Period::Previous) std::erase_if(entrants, [&](const Entrant* one) { return score(one) <= 0; });
  // Stable, so equal scores keep the order in which the entrants came. They still get different
  // places.
  std::ranges::stable_sort(entrants, std::greater(), score);
}

// The Friends league reads the viewer, who must not be null there. The weekly prizes pass none,
// and none of them uses that league. Viewers are ranked among their own friends.
std::vector<Player*> RankedPlayers(Realm& realm, const Rating& rating, const Player* viewer = nullptr) {
  auto players = realm.CreatedPlayers();
  std::erase_if(players, [&](const Player* player) {
    if (rating.league == League::All) return false;
    if (rating.league == League::Friends)
      return player != viewer && !FindBy(viewer->friends, &Friendship::uuid, player->uuid);
    const bool isExpert = realm.RankOf(*player) >= realm.world.rules.firstExpertRank;
    // One test serves both leagues: the rank firstExpertRank and those above it are experts, and
    // all below are beginners.
    return isExpert != (rating.league == League::Experts);
  });
  Rank(players, rating);
  return players;
}

std::vector<Band*> RankedBands(Realm& realm, const BandKind& kind, const Rating& rating) {
  std::vector<Band*> bands;
  for (auto& [uuid, band] : realm.state.*kind.bands) bands.push_back(&band);
  Rank(bands, rating);
  return bands;
}

/// The rows that a request's `count`, `name` and `withMe` ask for, each with its true position.
template <class Entrant, class MakeRow>
Json::Array Rows(const Json& request, const std::vector<Entrant*>& ranked, std::string Entrant::* name,
                 const Entrant* own, MakeRow makeRow) {
  Json::Array rows;
  int position = 0;
  for (const Entrant* entrant : ranked) {
    // Counted before the name filter, so a player found by name shows their place in the whole
    // rating.
    ++position;
    if (!MatchesSearch(entrant->*name, request["name"].TextOr(""))) continue;
    // The caller's own row may go past the limit, which is why the loop runs to the end. With a
    // count of 1 and the caller third, withMe gives the rows at positions 1 and 3. The name filter
    // applies to that row as well.
    if (std::ssize(rows) < request["count"].IntegerOr(kDefaultRows) ||
        (entrant == own && request["withMe"].BoolOr(false))) {
      rows.push_back(With({{"position", position}}, makeRow(*entrant)));
    }
  }
  return rows;
}

Json::Array PlayerRows(const Call& call, const Rating& rating) {
  const auto ranked = RankedPlayers(call.realm, rating, &call.player);
  return Rows(call.data, ranked, &Player::nickname, &call.player, [&](const Player& player) {
    const WeekScores scores = ScoresOf(player, rating.period);
    return Json{{"user", call.realm.Card(player)},
                {"rp", rating.measure == &WeekScores::tournament ? scores.tournament : scores.rp},
                {"kills", scores.kills},
                {"bestKills", player.career.killsBest},
                {"insigniaList", InsigniaCounts(player.insignias)}};
  });
}

Json::Array BandRows(const Call& call, const BandKind& kind, const Rating& rating) {
  Realm& realm = call.realm;
  const auto ranked = RankedBands(realm, kind, rating);
  return Rows(call.data, ranked, &Band::name, kind.Of(realm, call.player), [&](const Band& band) {
    const int64_t score = ScoresOf(band, rating.period).*rating.measure;
    // Kinds are told apart by address, which works because every caller passes kClans or kGroups
    // itself.
    if (&kind == &kClans) return Json{{"score", score}, {"clan", ClanRecord(realm, band)}};
    return Json{{"score", score},
                {"group", band.ShortRecord()},
                {"currentMemberCount", band.members.size()},
                {"maxMemberCount", kind.maxSize(realm.world)},
                {"insigniaList", InsigniaCounts(band.insignias)}};
  });
}

/// One of the configuration's lists of weekly rewards, and the rating that earns it.
struct WeeklyPrize {
  const char* configName;
  const char* source;
  Rating rating;
  // Null for a prize that goes to single players.
  const BandKind* kind = nullptr;
};

// Both ends of a range count, so one from 2 to 3 covers the second and third place. The first
// range that fits wins. The empty result is static because the function returns a reference.
const Json& RewardForPlace(const Realm& realm, const WeeklyPrize& prize, int position) {
  static const Json kNothing;
  for (const Json& entry : realm.world.rules.config[prize.configName]["list"].Items()) {
    const Json& range = entry["range"];
    if (position >= range["from"].AsInteger() && position <= range["to"].AsInteger()) return entry["reward"];
  }
  return kNothing;
}

void Award(Realm& realm, const WeeklyPrize& prize, int position, const std::vector<Player*>& players, Band* band) {
  const Json& reward = RewardForPlace(realm, prize, position);
  if (reward.IsNull()) return;
  const std::string insignia = reward["insigniaName"].TextOr("");
  // The band gets the insignia once for itself, and each member gets one of their own below.
  if (band && !insignia.empty()) ++band->insignias[insignia];
  for (Player* player : players) {
    const int crystals = static_cast<int>(reward["crystals"].AsInteger());
    OfferReward(realm, *player, {.source = prize.source, .reward = Crystals(crystals), .position = position});
    if (!insignia.empty()) Grant(realm, *player, {.type = "insignia", .amount = 1, .name = insignia});
  }
}

void AwardWeek(Realm& realm, const WeeklyPrize& prize) {
  int position = 0;
  if (!prize.kind) {
    for (Player* player : RankedPlayers(realm, prize.rating)) {
      // The list is sorted best first, so those without a score come last and the place counts
      // only winners. Without this test a quiet week would give prizes for a score of zero.
      if (player->week.*prize.rating.measure > 0) Award(realm, prize, ++position, {player}, nullptr);
    }
    return;
  }
  for (Band* band : RankedBands(realm, *prize.kind, prize.rating)) {
    std::vector<Player*> members;
    for (const Member& member : band->members) members.push_back(&realm.PlayerOf(member.uuid));
    if (band->week.*prize.rating.measure > 0) Award(realm, prize, ++position, members, band);
  }
}

void ResetWeek(Realm& realm, Band& band) {
  // Starts the new week from zero, so that the loop below builds the sums afresh.
  band.lastWeek = std::exchange(band.week, {});
  for (Member& member : band.members) {
    const WeekScores& week = realm.PlayerOf(member.uuid).week;
    // Sets the member's score and adds the same value to the band. Members who are residents may
    // carry points into the new week: with 300, 200 and a player's 0, the band starts at 500.
    band.week.rp += member.weekScore = week.rp;
    band.week.tournament += week.tournament;
  }
}

constexpr auto kRp = &WeekScores::rp;
constexpr auto kKills = &WeekScores::kills;
constexpr auto kTournament = &WeekScores::tournament;

}  // namespace

int64_t WeekOf(const Realm& realm) { return (realm.EpochSeconds() - kFirstMonday) / kSecondsPerWeek; }

void PushNextWeek(Realm& realm, const Player& player) {
  // The start of the week after the present one. For week 0, with days of 86400 seconds, it is
  // 345600 + 604800 = 950400, the second Monday of the epoch.
  const auto start = static_cast<double>(kFirstMonday + (WeekOf(realm) + 1) * kSecondsPerWeek);
  realm.Push(player.uuid, "next_week_date", {{"nextWeekDate", realm.TimeRecord(start)}});
}

void TurnWeek(Realm& realm) {
  // Makes repeated calls harmless within a week. The stored number then jumps to the present week,
  // so after a gap of several weeks prizes are still given once.
  if (WeekOf(realm) <= realm.state.week) return;
  realm.state.week = WeekOf(realm);
  const WeeklyPrize prizes[] = {
      {"soloBeginnerWeekRewards", "top_week_solo", {kRp, Period::Current, League::Beginners}},
      {"soloExpertWeekRewards", "top_week_solo", {kRp, Period::Current, League::Experts}},
      {"soloWeekKillsRewards", "top_week_solo_kills", {kKills, Period::Current}},
      {"soloTournamentWeekRewards", "solo_tournament_week_win", {kTournament, Period::Current}},
      {"groupWeekRewards", "top_week_group", {kRp, Period::Current}, &kGroups},
      {"groupTournamentWeekRewards", "group_tournament_week", {kTournament, Period::Current}, &kGroups},
      {"clanWeekRewards", "clan_tournament_week", {kRp, Period::Current}, &kClans},
  };
  // Has to come before the scores move, since the prizes rank by the current week.
  for (const WeeklyPrize& prize : prizes) AwardWeek(realm, prize);

  for (Player* player : realm.CreatedPlayers()) {
    // Residents play no battles, so they repeat an earlier week rather than leave the ratings empty.
    player->week = std::exchange(player->lastWeek, player->week);
    // The line above has swapped the two weeks. A resident with 400 now and 250 before goes on
    // with 250 and has 400 as last week; for any other player the older score is dropped and the
    // week starts at zero.
    if (!player->resident) player->week = {};
    PushNextWeek(realm, *player);
  }
  // Comes after the players, because ResetWeek reads the new week of each member.
  for (Bands* bands : {&realm.state.clans, &realm.state.groups}) {
    for (auto& [uuid, band] : *bands) ResetWeek(realm, band);
  }
}

void AddRatingCommands(Commands& commands) {
  const std::pair<std::string, Period> periods[] = {
      {"total", Period::Total}, {"week_current", Period::Current}, {"week_prev", Period::Previous}};
  // Every rating is registered once for each period, with names such as rating.solo.week_prev.
  for (const auto& [suffix, period] : periods) {
    const auto players = [&](const std::string& name, int64_t WeekScores::* measure, League league) {
      // The rating is copied into the handler, which runs long after these parameters are gone.
      // The band handler may hold its kind by reference, since kClans and kGroups last as long as
      // the program.
      commands.Query(name + suffix, [rating = Rating{measure, period, league}](const Call& call) {
        return ListOf(PlayerRows(call, rating));
      });
    };
    const auto bands = [&](const std::string& name, int64_t WeekScores::* measure, const BandKind& kind) {
      commands.Query(name + suffix, [rating = Rating{measure, period}, &kind](const Call& call) {
        return ListOf(BandRows(call, kind, rating));
      });
    };
    players("rating.solo.", kRp, League::All);
    players("rating.solo.beginner.", kRp, League::Beginners);
    players("rating.solo.expert.", kRp, League::Experts);
    players("rating.friends.", kRp, League::Friends);
    players("rating.solo.kills.", kKills, League::All);
    players("rating.solo_tournament.", kTournament, League::All);
    bands("rating.clan.", kRp, kClans);
    bands("rating.group.", kRp, kGroups);
    bands("rating.group_tournament.", kTournament, kGroups);
  }
  // Finding a clan is the rating by total score with a name filter, so results come best first and
  // carry their true position.
  commands.Query("clan.find", [](const Call& call) {
    return ListOf(PageOf(BandRows(call, kClans, {kRp, Period::Total}), call.data["page"]));
  });
}

}  // namespace tarvil::standin
