/*
 * Turns the world's population lists into stored players with equipment, a made-up career, clans,
 * groups and dated chat lines. SettleResidents drives this: players are created and given their
 * past first, because the bands sum up their members' scores and the chat looks up its speakers by
 * nickname. Points and rank decide how strong a resident is, and the realm's random draws vary the
 * details. A nickname or region that the lists use but the world lacks raises a FormatError. The
 * same dressing serves bots for single battles, which get no past and are not stored.
 */
#include "standin/social/residents.h"

#include "standin/lobby/account.h"
#include "standin/model/equipment.h"
#include "standin/social/clans.h"
#include "standin/social/groups.h"
#include "standin/social/ratings.h"

namespace tarvil::standin {
namespace {

// Converts points into battles fought: 1300 points make 10 battles on top of kPastBattles.
constexpr int kPointsPerBattle = 130;
constexpr int kPastBattles = 6;
constexpr int kSecondsBetweenChatLines = 200;
/// How far a bot's rank is from the person's whom it fills the battle for.
constexpr int kBotRankSpread = 1;

// Gives the player one random item of each kind, drawn from the goods whose level his rank
// reaches, and makes it the active one. The whole locker is replaced, so call this before anything
// else is put there. Each catalogue needs at least one item within the rank, or there is nothing
// to pick.
void Dress(Realm& realm, Player& player) {
  const int rank = realm.RankOf(player);
  for (const ItemKind* kind : kItemKinds) {
    const Catalogue& catalogue = realm.world.*kind->catalogue;
    std::vector<std::string> allowed;
    for (const Goods& goods : catalogue.items) {
      if (goods.level <= rank) allowed.push_back(goods.name);
    }
    OwnedItem item = NewItem(catalogue, realm.Pick(allowed), realm.state.NextId());
    // The last camouflages carry perks that would make the server's fighters unfair.
    const int plainCamos = std::min<int>(3, std::ssize(catalogue.camos));
    item.camo.name = catalogue.camos.at(realm.RandomInt(0, plainCamos - 1)).name;
    player.*kind->locker = {.items = {item}, .active = item.name};
  }
}

// Derives the career from repPoints step by step, each figure from an earlier one, so that they
// agree with each other. With 1300 points a player has 16 battles, 4 to 9 of them won, 64 to 144
// kills, and was created 12 days ago.
void InventPast(Realm& realm, Player& player) {
  const auto share = [&](int64_t whole, double low, double high) {
    return static_cast<int64_t>(static_cast<double>(whole) * realm.RandomReal(low, high));
  };
  Career& career = player.career;
  career.totalBattles = kPastBattles + player.repPoints / kPointsPerBattle;
  career.winBattles = share(career.totalBattles, 0.25, 0.6);
  career.kills = share(career.totalBattles, 4, 9);
  career.hits = share(career.kills, 1.4, 2);
  career.shots = share(career.hits, 1.2, 1.9);
  career.headshots = share(career.kills, 0.2, 0.6);
  career.killsBest = realm.RandomInt(9, 24);
  career.rpBest = share(career.killsBest, 16, 22);
  career.created = realm.EpochSeconds() - (career.totalBattles / 3 + 7) * kSecondsPerDay;
  for (WeekScores* week : {&player.week, &player.lastWeek}) {
    *week = {share(player.repPoints, 0.04, 0.12), share(career.kills, 0.04, 0.12),
             share(player.repPoints, 0.005, 0.02)};
  }
  // The listed battles lie six hours apart, newest first: i = 1 is 6 hours ago, i = 6 is 36 hours
  // ago. The kills are drawn beforehand because two later fields depend on the same number.
  for (int i = 1; i <= kPastBattles; ++i) {
    const int kills = realm.RandomInt(1, 9);
    player.battles.push_back({realm.EpochSeconds() - i * kSecondsPerDay / 4,
                              realm.Pick(realm.world.rules.locations).name, i % 2 ? "solo" : "team", kills,
                              realm.RandomInt(0, 5), kills * 17, kills > 5});
  }
  // Rank 25 gives 2 of the first medal and 3 of the second; below rank 10 there are none.
  const int medals = realm.RankOf(player) / 10;
  if (medals > 0) player.insignias = {{"medal_topweeksolo", medals}, {"medal_everydayentry", medals + 1}};
}

Player& Named(Realm& realm, const std::string& nickname) {
  Player* player = realm.state.FindByNickname(nickname);
  if (!player) throw FormatError(fmt::format("The world names {}, who is no resident.", nickname));
  return *player;
}

/// The id by which players choose the region, as "model.regions" numbers them.
std::string RegionId(const World& world, const std::string& name) {
  const auto found = std::ranges::find(world.rules.regions, name);
  if (found == world.rules.regions.end())
    throw FormatError(fmt::format("The world names {}, which is no region.", name));
  // Numbers start at 1, so the third region in the list gives "3".
  return std::to_string(found - world.rules.regions.begin() + 1);
}

// Builds one clan or group, as kind says, from its description. The members must already have
// their weekly scores, since the band's totals are added up from them here.
void Gather(Realm& realm, const BandKind& kind, const ResidentBand& source) {
  Bands& bands = realm.state.*kind.bands;
  const auto& emblems = kind.Emblems(realm.world);
  const std::string uuid = realm.state.NextUuid(kind.word);
  // The subscript already adds the band, so bands.size() below counts it: with four emblems the
  // first band takes index 1 and the fourth index 0. The emblem list must not be empty.
  Band& band = bands[uuid];
  band = {.uuid = uuid,
          .name = source.name,
          .emblem = emblems.at(bands.size() % emblems.size()),
          .description = source.description,
          .announcement = source.description,
          .entry = source.entry,
          .minRank = source.minRank};
  for (const std::string& nickname : source.members) {
    Player& player = Named(realm, nickname);
    // The first nickname in the source becomes the leader, so the order there matters. Enrol has
    // to append the member, because the next lines write to members.back().
    kind.Enrol(realm, band, player, band.members.empty() ? Role::leader : Role::member);
    band.totalScore += band.members.back().totalScore = player.repPoints / 2;
    band.week.rp += band.members.back().weekScore = player.week.rp;
    band.week.tournament += player.week.tournament;
    band.lastWeek.rp += player.lastWeek.rp;
    band.lastWeek.tournament += player.lastWeek.tournament;
  }
  // A minimum rank of 10 gives 3 medals; a band open to all ranks gets none.
  if (band.minRank > 0) band.insignias[fmt::format("medal_topweek{}", kind.word)] = 1 + band.minRank / 5;
}

}  // namespace

void SettleResidents(Realm& realm) {
  const Population& population = realm.world.population;
  realm.state.week = WeekOf(realm);
  for (const Resident& resident : population.residents) {
    const std::string uuid = realm.state.NextUuid("player");
    Player& player = realm.state.players[uuid] = {.uuid = uuid,
                                                  .resident = true,
                                                  .shownOnline = resident.online,
                                                  .nickname = resident.nickname,
                                                  .gender = resident.avatar.starts_with("female") ? "female" : "male",
                                                  .avatar = resident.avatar,
                                                  .flag = resident.flag,
                                                  .repPoints = resident.repPoints};
    Dress(realm, player);
    InventPast(realm, player);
  }
  for (const ResidentBand& clan : population.clans) Gather(realm, kClans, clan);
  for (const ResidentBand& group : population.groups) Gather(realm, kGroups, group);

  // Ten lines would start 2000 seconds ago and end 200 seconds ago, so the dates rise and none
  // lies in the future.
  int64_t date = realm.EpochSeconds() - std::ssize(population.publicChat) * kSecondsBetweenChatLines;
  for (const ChatLine& line : population.publicChat) {
    realm.state.chat.push_back({realm.state.NextId(), "public", RegionId(realm.world, line.region),
                                Named(realm, line.from).uuid, line.text, date});
    date += kSecondsBetweenChatLines;
  }
}

// A clan must take invited players, accept the newcomer's rank and be led by a resident; clans led
// by people are left to decide for themselves.
void WelcomeNewcomer(Realm& realm, Player& player) {
  for (auto& [uuid, clan] : realm.state.clans) {
    const bool recruits = clan.entry == EntryMode::invites && clan.minRank <= realm.RankOf(player);
    if (!recruits || !realm.PlayerOf(clan.Leader()).resident) continue;
    clan.invites.push_back({player.uuid, true});
    kClans.PushToMembers(realm, clan);
  }
}

Player MakeBot(Realm& realm, const std::string& nickname, int rank) {
  const auto& rankPoints = realm.world.rules.rankPoints;
  // Stays within the table of points, without its entry 0: with 50 entries, a person of rank 49
  // meets bots of rank 48 or 49. The table needs two entries or more, as clamp requires its lower
  // bound not to exceed the upper.
  const int botRank =
      std::clamp<int>(rank + realm.RandomInt(-kBotRankSpread, kBotRankSpread), 1, std::ssize(rankPoints) - 1);
  // A face that any newcomer may choose too, so that the bots look like the players they stand in for.
  const std::string face = realm.Pick(realm.world.rules.freeAvatars);
  Player bot{.uuid = realm.state.NextUuid("bot"),
             .resident = true,
             .nickname = nickname,
             .gender = face.starts_with("female") ? "female" : "male",
             .avatar = face,
             .flag = realm.Pick(realm.world.population.residents).flag,
             .repPoints = rankPoints.at(botRank)};
  // Needs repPoints to be set, because the choice of items goes by the bot's rank.
  Dress(realm, bot);
  return bot;
}

}  // namespace tarvil::standin
