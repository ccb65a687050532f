/*
 * Ties the lobby together: it gathers the commands of all areas, starts the recurring work, and
 * follows players as they connect and leave. `OpenLobby` comes first and sets off `KeepCalendar`,
 * which then schedules itself from midnight to midnight. `EnterLobby` registers the connection in
 * `realm.lobbyPeers` before it pushes anything, and `LeaveLobby` removes it only if it is still
 * the current one.
 */
#include "standin/lobby/lobby.h"

#include "standin/battle/matchmaking.h"
#include "standin/lobby/account.h"
#include "standin/lobby/achievements.h"
#include "standin/lobby/catalogue.h"
#include "standin/lobby/daily.h"
#include "standin/lobby/inventory.h"
#include "standin/lobby/rewards.h"
#include "standin/lobby/shop.h"
#include "standin/lobby/sign_in.h"
#include "standin/social/chat.h"
#include "standin/social/clans.h"
#include "standin/social/friends.h"
#include "standin/social/groups.h"
#include "standin/social/profiles.h"
#include "standin/social/ratings.h"
#include "standin/social/residents.h"
#include "standin/tournament/registration.h"

namespace tarvil::standin {
namespace {

void PushAnnouncements(Realm& realm, const Player& player) {
  // The period is worked out anew at each push, from one day ago to seven days ahead, so an
  // announcement is always current when it arrives.
  const Json period = {{"dateFrom", realm.TimeRecord(realm.Now() - kSecondsPerDay)},
                       {"dateTo", realm.TimeRecord(realm.Now() + 7 * kSecondsPerDay)}};
  const auto shown = [&](const Json& announcement) { return With(announcement, period); };
  realm.Push(player.uuid, "announcement_crud", ListOf(ArrayOf(realm.world.rules.announcements.Items(), shown)));
}

// Turns the day for connected players only; the others catch up in `EnterLobby`. A player whose
// day has already turned is skipped and gets no second push.
void KeepCalendar(Realm& realm) {
  TurnWeek(realm);
  for (Player* player : realm.ConnectedPlayers()) {
    if (!TurnDay(realm, *player)) continue;
    PushDaily(realm, *player);
    PushFriendList(realm, *player);
    PushAccountChanges(realm, *player);
  }
  // Each run sets the timer for the next, so a single call starts the chain and another call would
  // start a second one. The realm must outlive its timers.
  realm.After(NextMidnight(realm) - realm.Now(), [&realm] { KeepCalendar(realm); });
}

}  // namespace

Commands LobbyCommands() {
  Commands commands;
  for (const auto add : {AddSignInCommands, AddAccountCommands, AddCatalogueCommands, AddInventoryCommands,
                         AddMatchmakingCommands, AddRewardCommands, AddDailyCommands, AddAchievementCommands,
                         AddShopCommands, AddRatingCommands, AddProfileCommands, AddChatCommands, AddFriendCommands,
                         AddClanCommands, AddGroupCommands, AddTournamentCommands}) {
    add(commands);
  }
  return commands;
}

void OpenLobby(Realm& realm) {
  // A state without players marks a first start. The residents are settled before the steps that
  // go through the players.
  if (realm.state.players.empty()) SettleResidents(realm);
  ResumeDeliveries(realm);
  KeepCalendar(realm);
  OpenTournaments(realm);
}

void EnterLobby(Realm& realm, Player& player, const std::shared_ptr<Peer>& peer, const Request& request) {
  // The new connection takes its place before the old one is dismissed. When the old one then
  // reports its end, `LeaveLobby` finds another peer registered and leaves the player connected.
  if (const auto earlier = std::exchange(realm.lobbyPeers[player.uuid], peer)) {
    // The client expects this spelling.
    realm.Dismiss(earlier, "session_disconnect", {{"cause", "connect_from_antoher_device"}});
  }
  realm.gameUrls[player.uuid] = request.SocketUrl("/game");
  player.shownOnline = true;
  // A player who is not created yet gets no pushes on connecting.
  if (!player.IsCreated()) return;
  // The day turns before the pushes, so that they already show the new day's tasks.
  TurnDay(realm, player);
  PushEverything(realm, player);
  PushCardToOthers(realm, player);
}

void LeaveLobby(Realm& realm, Player& player, const Peer& peer) {
  const auto found = realm.lobbyPeers.find(player.uuid);
  // The address tells whether this peer is the registered one or was replaced by a later
  // connection.
  if (found == realm.lobbyPeers.end() || found->second.get() != &peer) return;
  realm.lobbyPeers.erase(found);
  PushCardToOthers(realm, player);
}

void PushEverything(Realm& realm, Player& player) {
  // The first hints are skipped unless the tutorial comes before the account.
  realm.Push(player.uuid, "event.tutorial", {{"value", player.tutorial}});
  PushAccount(realm, player);
  PushNextWeek(realm, player);
  PushDaily(realm, player);
  PushAchievements(realm, player);
  PushAnnouncements(realm, player);
  PushRewards(realm, player);
  PushShop(realm, player);
  PushFriends(realm, player);
  kClans.push(realm, player);
  kGroups.push(realm, player);
  PushBattles(realm, player);
  PushTournaments(realm, player);
}

// Friends receive their whole friend list again, while group mates get just the online mark. A
// player without a group is done after the friends.
void PushCardToOthers(Realm& realm, const Player& player) {
  for (const Friendship& friendship : player.friends) PushFriendList(realm, realm.PlayerOf(friendship.uuid));
  const Band* group = kGroups.Of(realm, player);
  if (!group) return;
  for (const Member& member : group->members) {
    realm.Push(member.uuid, "event.online", {{"uuid", player.uuid}, {"online", realm.IsOnline(player)}});
  }
}

}  // namespace tarvil::standin
