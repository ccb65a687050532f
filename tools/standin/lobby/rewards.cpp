/*
 * Hands out rewards in two ways: at once through `Grant`, or as an entry that waits in
 * `player.rewards` until the player accepts it. `OfferReward` stores and announces such an entry,
 * and `Accept` looks it up by id, grants it and removes it. Other parts of the lobby use the same
 * two functions for daily tasks, promotions and gifts.
 */
#include "standin/lobby/rewards.h"

#include "standin/lobby/inventory.h"

namespace tarvil::standin {
namespace {

Json EntryRecord(Realm& realm, const PendingReward& pending) {
  Json entry = {{"id", pending.id}, {"source", pending.source}, {"reward", Encode(pending.reward)}};
  // Position 0 and an empty giver mean "none", and an entry with neither has no `meta` at all.
  if (pending.position > 0) entry["meta"]["position"] = pending.position;
  if (!pending.giver.empty()) entry["meta"]["user"] = realm.Card(pending.giver);
  return entry;
}

void GrantInsignia(Realm& realm, Player& player, const Reward& reward) {
  // Must be asked before the next line, whose `[]` creates the entry. A player with 2 who gets 3
  // is sent an update with 5; one with none is sent a create with 3.
  const char* part = player.insignias.contains(reward.name) ? "update" : "create";
  const int count = player.insignias[reward.name] += reward.amount;
  realm.Push(player.uuid, "crud_user_insignia", {{part, {{"insigniaName", reward.name}, {"count", count}}}});
}

void GrantAvatar(Realm& realm, Player& player, const std::string& name) {
  if (Contains(player.avatars, name)) return;
  player.avatars.push_back(name);
  realm.Push(player.uuid, "user_avatar_crud", {{"create", {{"name", name}}}});
}

Json Accept(const Call& call) {
  auto& rewards = call.player.rewards;
  // A copy, since the original is erased below and its id and reward are still used. The grant
  // comes before the erasure, so if it throws, the reward keeps waiting.
  const PendingReward pending = Found(FindBy(rewards, &PendingReward::id, call.Number("id")), "No such reward waits.");
  Grant(call.realm, call.player, pending.reward);
  std::erase_if(rewards, [&](const PendingReward& other) { return other.id == pending.id; });
  call.realm.Push(call.player.uuid, "event.rewards_update", {{"removeIds", Json::Array{pending.id}}});
  return Encode(pending.reward);
}

}  // namespace

// Gold, crystals and boosters only change the player's fields, which is why the caller has to push
// the account. Insignia, avatars and items push their own tables, and avatars or items owned
// already add nothing.
void Grant(Realm& realm, Player& player, const Reward& reward) {
  if (reward.type == "gold") {
    player.gold += reward.amount;
  } else if (reward.type == "crystals") {
    player.crystals += reward.amount;
  } else if (reward.type == "game_bonus") {
    player.boosters[reward.bonusType] += reward.amount;
  } else if (reward.type == "all_game_bonuses") {
    for (const char* booster : {"medKit", "oneShot", "hint"}) player.boosters[booster] += reward.amount;
  } else if (reward.type == "insignia") {
    GrantInsignia(realm, player, reward);
  } else if (reward.type == "user_avatar") {
    GrantAvatar(realm, player, reward.name);
  } else if (reward.type == "rifle" || reward.type == "armor") {
    const ItemKind& kind = reward.type == kRifles.word ? kRifles : kArmors;
    GiveItem(realm, kind, player, GoodsNamed((realm.world.*kind.catalogue).items, reward.name));
  } else if (reward.type != "none") {
    // An unknown type is an error in the game's data and not a player's mistake, so this is no
    // `Refusal`.
    throw std::logic_error("The stand-in cannot grant " + reward.type);
  }
}

Json OfferReward(Realm& realm, Player& player, PendingReward reward) {
  reward.id = realm.state.NextId();
  // A resident's reward is announced and returned like any other, but not kept for accepting.
  if (!player.resident) player.rewards.push_back(reward);
  Json entry = EntryRecord(realm, reward);
  realm.Push(player.uuid, "event.rewards_update", {{"add", Json::Array{entry}}});
  return entry;
}

void PushRewards(Realm& realm, const Player& player) {
  const auto entry = [&](const PendingReward& pending) { return EntryRecord(realm, pending); };
  realm.Push(player.uuid, "event.rewards_list", ListOf(ArrayOf(player.rewards, entry)));
}

void AddRewardCommands(Commands& commands) { commands.Action("reward.accept", Accept); }

}  // namespace tarvil::standin
