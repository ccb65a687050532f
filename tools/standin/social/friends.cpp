/*
 * Runs friendships from the request to the exchange of gifts. A request waits in the realm's state
 * until it is accepted, declined or cancelled, each by way of TakeRequest; accepting gives both
 * players a Friendship record in their own lists, and a kick removes both records. Gift flags live
 * in those records, so each side holds its own view. The commands push whole lists afresh to the
 * players they affect. Residents take part through delayed callbacks, which look at the state
 * again when they run.
 */
#include "standin/social/friends.h"

#include "standin/lobby/achievements.h"
#include "standin/social/profiles.h"
#include "standin/social/residents.h"

namespace tarvil::standin {
namespace {

Json RequestRecord(Realm& realm, const FriendRequest& request, const char* state = "created") {
  return {{"createdAt", request.createdAt},
          {"author", realm.Card(request.author)},
          {"target", realm.Card(request.target)},
          {"state", state}};
}

// Direction matters: a request from one player to another is not found with the two swapped.
auto FindRequest(Realm& realm, const Player& author, const Player& target) {
  return std::ranges::find_if(realm.state.friendRequests, [&](const FriendRequest& request) {
    return request.author == author.uuid && request.target == target.uuid;
  });
}

bool HasAsked(Realm& realm, const Player& author, const Player& target) {
  return FindRequest(realm, author, target) != realm.state.friendRequests.end();
}

// Removes the request and hands back a copy, because erasing ends the life of the stored one and
// Decline still needs its contents for the record it sends.
FriendRequest TakeRequest(Realm& realm, const Player& author, const Player& target) {
  Require(HasAsked(realm, author, target), "There is no such request.", ErrorCode::NotFound);
  const auto found = FindRequest(realm, author, target);
  const FriendRequest request = *found;
  realm.state.friendRequests.erase(found);
  return request;
}

// Points into the player's own list, or is null for a stranger. Adding or removing friends can
// leave the pointer dangling, so it should not be kept across such a change.
Friendship* FriendshipWith(Player& player, const std::string& uuid) {
  return FindBy(player.friends, &Friendship::uuid, uuid);
}

void PushBoth(Realm& realm, const Player& one, const Player& other) {
  PushFriends(realm, one);
  PushFriends(realm, other);
}

// The author is the one who asked and the target the one who agrees; swapped, TakeRequest would
// look for the wrong request. Taking it first means that no friendship is made without a request.
void Accept(Realm& realm, Player& author, Player& target) {
  TakeRequest(realm, author, target);
  MakeFriends(author, target);
  Achieve(realm, author, "add_friends");
  Achieve(realm, target, "add_friends");
  PushBoth(realm, author, target);
}

Json Send(const Call& call) {
  Player& other = call.Other("value");
  Require(&other != &call.player, "That is you.");
  Require(!FriendshipWith(call.player, other.uuid), "You are friends already.");
  // Read before Accept, which removes the request that this looks for.
  const bool isMutual = HasAsked(call.realm, other, call.player);
  if (isMutual) Accept(call.realm, other, call.player);
  // After a mutual request the two are friends already, so this call returns at once. The reply
  // below is built from the call rather than from the list, since Accept has taken the request
  // away.
  RequestFriendship(call.realm, call.player, other);
  return RequestRecord(call.realm, {call.player.uuid, other.uuid, call.realm.EpochSeconds()},
                       isMutual ? "accepted" : "created");
}

void Decline(const Call& call) {
  const Player& author = call.Other("value");
  const Json declined = RequestRecord(call.realm, TakeRequest(call.realm, author, call.player), "declined");
  // Goes out before PushBoth, which sends the author an empty declined list among the others.
  call.realm.Push(author.uuid, "event.friends.requests.declined", ListOf({declined}));
  PushBoth(call.realm, author, call.player);
}

void Cancel(const Call& call) {
  TakeRequest(call.realm, call.player, call.Other("value"));
  PushBoth(call.realm, call.player, call.Other("value"));
}

Json Kick(const Call& call) {
  Player& other = call.Other("value");
  Require(FriendshipWith(call.player, other.uuid), "You are not friends.");
  std::erase_if(call.player.friends, [&](const Friendship& one) { return one.uuid == other.uuid; });
  std::erase_if(other.friends, [&](const Friendship& one) { return one.uuid == call.player.uuid; });
  PushBoth(call.realm, call.player, other);
  return ListOf(ArrayOf(call.player.friends, [&](const Friendship& one) { return call.realm.Card(one.uuid); }));
}

Json Search(const Call& call) {
  Json::Array found = SearchPlayers(call.realm, call.data["value"].TextOr(""));
  std::erase_if(found, [&](const Json& card) { return card["uuid"].AsText() == call.player.uuid; });
  // Counted after the caller is removed and before the skip, so it is the size of the whole
  // result. The clamp keeps the erase in range: with 5 found and a skip of 8, skipped is 5 and
  // data is empty.
  const int64_t total = std::ssize(found);
  const int64_t skipped = std::clamp<int64_t>(call.data["skip"].IntegerOr(0), 0, total);
  found.erase(found.begin(), found.begin() + skipped);
  return {{"skipped", skipped}, {"totalCount", total}, {"data", found}};
}

void DeliverGift(Realm& realm, Player& receiver, const std::string& giver) {
  Friendship* friendship = FriendshipWith(receiver, giver);
  // A resident's gift comes after a delay, and the friendship may have ended by then.
  if (!friendship) return;
  friendship->giftReceived = true;
  // A new gift can be taken even if an earlier one from the same friend was. The flags hold one
  // gift at a time, so an earlier one not yet taken is not added to it.
  friendship->giftTaken = false;
  PushFriendList(realm, receiver);
}

Json SendGift(const Call& call, Friendship& friendship) {
  auto& [realm, player, data, request] = call;
  if (friendship.giftShipped) return {{"failCause", "already_sent"}};
  if (player.today.gifts >= realm.world.rules.giftsPerDay) return {{"failCause", "limit_reached"}};
  friendship.giftShipped = true;
  Player& receiver = realm.PlayerOf(friendship.uuid);
  DeliverGift(realm, receiver, player.uuid);
  // A resident gives back only if the caller has no gift marked from them. The callback finds the
  // friendship again by uuid instead of capturing the record, which a kick could remove; the two
  // players are captured by reference and must outlive the delay.
  if (receiver.resident && !friendship.giftReceived) {
    realm.After(kResidentAnswerSeconds, [&realm, &player, &receiver] { DeliverGift(realm, player, receiver.uuid); });
  }
  return {{"failCause", ""}};
}

Json TakeGift(const Call& call, Friendship& friendship) {
  const Rules& rules = call.realm.world.rules;
  if (!friendship.giftReceived || friendship.giftTaken) return {{"failCause", "no_gift"}};
  if (call.player.today.gifts >= rules.giftsPerDay) return {{"failCause", "limit_reached"}};
  // giftReceived stays set, so this flag is what turns a second attempt into no_gift.
  friendship.giftTaken = true;
  ++call.player.today.gifts;
  call.player.gold += rules.giftGold;
  return {{"failCause", ""}, {"gift", {{"gold", rules.giftGold}, {"crystals", 0}}}};
}

// Handles each uuid on its own: a stranger gets a failCause and the rest still go through. If a
// uuid is listed twice, the second action sees the flags the first one set, so a gift is sent once
// and then reported as already_sent. The caller's list is pushed once, after all of them.
Json ForEachFriend(const Call& call, Json (*action)(const Call&, Friendship&)) {
  const Json::Array results = ArrayOf(call.data["friendsUuids"].Items(), [&](const Json& uuid) {
    Friendship* friendship = FriendshipWith(call.player, uuid.TextOr(""));
    return With({{"uuid", uuid}}, friendship ? action(call, *friendship) : Json{{"failCause", "not_a_friend"}});
  });
  PushFriendList(call.realm, call.player);
  return ListOf(results);
}

}  // namespace

// Does not look for an existing friendship, so the caller must rule one out or the lists get
// duplicates.
void MakeFriends(Player& one, Player& other) {
  one.friends.push_back({other.uuid});
  other.friends.push_back({one.uuid});
}

void RequestFriendship(Realm& realm, Player& author, Player& target) {
  if (FriendshipWith(author, target.uuid) || HasAsked(realm, author, target) || HasAsked(realm, target, author)) return;
  realm.state.friendRequests.push_back({author.uuid, target.uuid, realm.EpochSeconds()});
  PushBoth(realm, author, target);
  if (!target.resident) return;
  realm.After(kResidentAnswerSeconds, [&realm, &author, &target] {
    // The request may have been cancelled or accepted during the delay, and Accept would then fail
    // for want of it.
    if (HasAsked(realm, author, target)) Accept(realm, author, target);
  });
}

void PushFriendList(Realm& realm, const Player& player) {
  if (!realm.lobbyPeers.contains(player.uuid)) return;
  // Joins the friend's card and the gift flags of this player's own record into one row.
  const auto row = [&](const Friendship& friendship) { return With(realm.Card(friendship.uuid), Encode(friendship)); };
  realm.Push(player.uuid, "event.friends.list", ListOf(ArrayOf(player.friends, row)));
}

void PushFriends(Realm& realm, const Player& player) {
  Json::Array incoming, outgoing;
  for (const FriendRequest& request : realm.state.friendRequests) {
    if (request.target == player.uuid) incoming.push_back(RequestRecord(realm, request));
    if (request.author == player.uuid) outgoing.push_back(RequestRecord(realm, request));
  }
  PushFriendList(realm, player);
  realm.Push(player.uuid, "event.friends.requests.incoming", ListOf(incoming));
  realm.Push(player.uuid, "event.friends.requests.declined", ListOf({}));
  realm.Push(player.uuid, "event.friends.requests.outgoing", ListOf(outgoing));
}

void AddFriendCommands(Commands& commands) {
  commands.Query("friends.search", Search);
  commands.Action("friends.kick", Kick);
  commands.Action("friends.request.send", Send);
  commands.Action("friends.request.accept",
                  [](const Call& call) { Accept(call.realm, call.Other("value"), call.player); });
  commands.Action("friends.request.decline", Decline);
  commands.Action("friends.request.cancel", Cancel);
  commands.Action("friends.send_gift", [](const Call& call) { return ForEachFriend(call, SendGift); });
  commands.Action("friends.take_gift", [](const Call& call) { return ForEachFriend(call, TakeGift); });
}

}  // namespace tarvil::standin
