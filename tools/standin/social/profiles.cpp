/*
 * Answers questions about players: profile, statistics, battles, past clans and groups, insignias,
 * search and the number online. Most handlers take their player from Subject, so one handler
 * serves both the caller's own page and someone else's. Replies are put together from the stored
 * Player on each call. The one thing changed here is the view count, which About raises.
 */
#include "standin/social/profiles.h"

#include "standin/lobby/account.h"
#include "standin/model/equipment.h"

namespace tarvil::standin {
namespace {

/// The player that a parameter names, or the caller when it names none.
Player& Subject(const Call& call, const char* key) {
  return call.data[key].TextOr("").empty() ? call.player : call.Other(key);
}

Json About(const Call& call) {
  Realm& realm = call.realm;
  const std::string nickname = call.data["nickname"].TextOr("");
  // A uuid goes before a nickname when both are given; with neither, Subject falls back to the
  // caller.
  const bool byName = call.data["uuid"].TextOr("").empty() && !nickname.empty();
  Player& player =
      byName ? Found(realm.state.FindByNickname(nickname), "There is no such player.") : Subject(call, "uuid");
  // Compared by address, so looking oneself up, even by nickname, does not count as a view.
  if (&player != &call.player) ++player.career.profileViewCount;
  // A profile shows the rank by its index alone.
  Json card = realm.Card(player);
  card.Remove("rank");
  return With(std::move(card), {{"currentRifle", Equipment::InUse(realm.world, kRifles, player).OwnedRecord()},
                                {"currentArmor", Equipment::InUse(realm.world, kArmors, player).OwnedRecord()},
                                {"stats", StatList(PublicStats(realm, player))}});
}

Json Statistics(const Call& call) {
  const Player& player = Subject(call, "userUUID");
  Json reply = With(Encode(player.career), {{"rpTotal", player.repPoints}});
  for (const ItemKind* kind : kItemKinds) {
    // Each item kind gets its own list, its key made from the kind's word. In the next line the
    // arrow binds tighter than the member pointer, so kind->locker is read first and then picks
    // the player's locker.
    reply["inventory"][fmt::format("{}List", kind->word)] =
        ArrayOf((player.*kind->locker).items, [&](const OwnedItem& item) {
          return Json{{"name", item.name}, {"upgradeCount", Equipment(call.realm.world, *kind, item).UpgradeCount()}};
        });
  }
  return reply;
}

Json BattleHistory(const Call& call) {
  const Json battles = Encode(Subject(call, "userUUID").battles);
  const int64_t total = std::ssize(battles.Items());
  // The lower bound of 1 avoids a division by zero, and the upper bound of total + 1 keeps the
  // range valid when there are no battles. Pages are rounded up: 25 battles at 10 a page give 34 /
  // 10 = 3, and none give 0 / 1 = 0.
  const int64_t size = std::clamp<int64_t>(call.data["size"].IntegerOr(total), 1, total + 1);
  return {{"totalPages", (total + size - 1) / size},
          {"totalElements", total},
          {"list", PageOf(battles.Items(), call.data)}};
}

Json Stays(const std::vector<Stay>& stays, const char* nameKey) {
  return ListOf(ArrayOf(stays, [&](const Stay& stay) {
    // A leaving date of zero means that the stay still lasts, and it is sent as null.
    return Json{{nameKey, stay.name}, {"enterDate", stay.entered}, {"exitDate", stay.left ? Json(stay.left) : Json()}};
  }));
}

Json Insignias(const Call& call) {
  return ListOf(ArrayOf(Subject(call, "userUUID").insignias,
                        [](const auto& held) { return Json{{"insigniaName", held.first}, {"count", held.second}}; }));
}

Json ServerInfo(const Call& call) {
  const auto isOnline = [&](const Player* player) { return call.realm.IsOnline(*player); };
  return {{"usersOnlineCount", std::ranges::count_if(call.realm.CreatedPlayers(), isOnline)}};
}

}  // namespace

// Returns every match; the limit is left to the callers, since user.search cuts a page and
// friends.search skips a number of rows.
Json::Array SearchPlayers(Realm& realm, const std::string& text) {
  Json::Array cards;
  for (const Player* player : realm.CreatedPlayers()) {
    if (MatchesSearch(player->nickname, text)) cards.push_back(realm.Card(*player));
  }
  return cards;
}

void AddProfileCommands(Commands& commands) {
  // An Action, unlike the queries below, because About can change the viewed player.
  commands.Action("user.about", About);
  commands.Query("user.stats.personal_not_me", Statistics);
  commands.Query("user.stats.battles", BattleHistory);
  commands.Query("user.stats.battles_not_me", BattleHistory);
  commands.Query("user.stats.group_history",
                 [](const Call& call) { return Stays(Subject(call, "userUUID").groupStays, "groupName"); });
  commands.Query("user.clan_history",
                 [](const Call& call) { return Stays(Subject(call, "userUuid").clanStays, "clanName"); });
  commands.Query("user.insignias", Insignias);
  commands.Query("user.search", [](const Call& call) {
    return ListOf(PageOf(SearchPlayers(call.realm, call.data["name"].TextOr("")), call.data["page"]));
  });
  commands.Query("server_info", ServerInfo);
}

}  // namespace tarvil::standin
