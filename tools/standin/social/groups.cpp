/*
 * Binds the band logic shared with clans to the group commands and to the records the client
 * reads. Queries look through the stored groups and build their replies from them, while actions
 * pick a group and pass the change to kGroups. Invites have two directions, told apart by
 * fromBand: a group may ask a player in, or a player may ask to join. PushGroup sends a player
 * their whole group, so the client needs no partial updates.
 */
#include "standin/social/groups.h"

namespace tarvil::standin {
namespace {

Json GroupRecord(Realm& realm, const Band& group) {
  const auto memberRow = [&](const Member& member) {
    return Json{{"user", realm.Card(member.uuid)}, {"weekScore", member.weekScore}, {"totalScore", member.totalScore}};
  };
  return {{"uuid", group.uuid},
          {"name", group.name},
          {"mode", Encode(group.entry)},
          {"minLevel", group.minRank},
          {"description", group.description},
          {"announcement", group.announcement},
          {"leader", realm.Card(group.Leader())},
          {"participants", ArrayOf(group.members, memberRow)},
          {"totalScore", group.totalScore},
          {"weekScore", group.week.rp}};
}

// The side that made the invite has approved it by doing so, and the other has yet to answer. With
// fromBand set, approvedByLeader is true and approvedByUser false; exactly one of them holds.
Json InviteRecord(Realm& realm, const Band& group, const Invite& invite) {
  return {{"group", GroupRecord(realm, group)},
          {"user", realm.Card(invite.uuid)},
          {"approvedByLeader", invite.fromBand},
          {"approvedByUser", !invite.fromBand}};
}

void PushGroup(Realm& realm, const Player& player) {
  if (!realm.lobbyPeers.contains(player.uuid)) return;
  const Band* group = kGroups.Of(realm, player);
  // A player without a group is sent a null group, which tells the client that there is none any
  // more.
  realm.Push(player.uuid, "event.group.info", {{"group", group ? GroupRecord(realm, *group) : Json()}});
}

Band& Named(const Call& call) { return kGroups.Find(call.realm, call.Text("groupUUID")); }

Json OwnInfo(const Call& call) {
  const Band& group = kGroups.Own(call);
  const auto card = [&](const Member& member) { return call.realm.Card(member.uuid); };
  // Lists the participants as bare cards under the key where GroupRecord puts rows with scores.
  return With(GroupRecord(call.realm, group), {{"participants", ArrayOf(group.members, card)}});
}

Json Search(const Call& call) {
  const Json& data = call.data;
  Json::Array found;
  for (const auto& [uuid, group] : call.realm.state.groups) {
    if (!MatchesSearch(group.name, data["name"].TextOr(""))) continue;
    // An empty mode fits every group, and is tested first so that DecodeEnum is not given an empty
    // text.
    if (!data["mode"].TextOr("").empty() && DecodeEnum<EntryMode>(data["mode"]) != group.entry) continue;
    if (group.minRank >= data["minLevel"].IntegerOr(0)) found.push_back(GroupRecord(call.realm, group));
  }
  return ListOf(found);
}

Json History(const Call& call) {
  // By `BandEvent`; the client has no word for a renaming.
  constexpr std::array<const char*, 6> kTypes = {"group_created", "leader_changed", nullptr,
                                                 "player_joined", "player_leaved",  "player_kicked"};
  Json::Array rows;
  for (const BandRecord& record : kGroups.Own(call).history) {
    // The place in the table is the event's numeric value, so the order must follow the enum and a
    // null has to stand where an event is left out. Records keep their stored order here, unlike
    // in the clan history.
    const char* type = kTypes.at(static_cast<size_t>(record.event));
    if (type)
      rows.push_back({{"record", type}, {"refUser", call.realm.Card(record.uuid)}, {"epochTimeSec", record.time}});
  }
  return ListOf(rows);
}

Json InvitesOfGroup(const Call& call) {
  Json::Array rows;
  // Of may give null, so a player without a group gets an empty list.
  if (const Band* group = kGroups.Of(call.realm, call.player)) {
    for (const Invite& invite : group->invites) rows.push_back(InviteRecord(call.realm, *group, invite));
  }
  return ListOf(rows);
}

Json InvitesOfPlayer(const Call& call) {
  Json::Array rows;
  // Invites are stored with the group, so a player's own are gathered from all groups.
  for (const auto& [uuid, group] : call.realm.state.groups) {
    const Invite* invite = FindBy(group.invites, &Invite::uuid, call.player.uuid);
    if (invite) rows.push_back(InviteRecord(call.realm, group, *invite));
  }
  return ListOf(rows);
}

void SendInvite(const Call& call) {
  Band& group = kGroups.Led(call);
  Player& invited = call.Other("userUUID");
  kGroups.InvitePlayer(call.realm, group, invited);
  // Looked up again after the call, so the personal invitation is pushed only if one now stands
  // for that player. The record is made from the stored invite and shows the direction it really
  // has.
  if (const Invite* invite = FindBy(group.invites, &Invite::uuid, invited.uuid)) {
    call.realm.Push(invited.uuid, "event.group.invitation.personal", InviteRecord(call.realm, group, *invite));
  }
}

}  // namespace

// Lists for groups the same things as kClans does for clans; the size limit comes from the
// configuration by name. The ratings reach the groups through this object too.
const BandKind kGroups{"group",
                       &State::groups,
                       &Player::groupStays,
                       "groupCreationPriceCrystals",
                       [](const World& world) { return world.Config("groupMaxSize"); },
                       PushGroup};

void AddGroupCommands(Commands& commands) {
  commands.Query("group.info", OwnInfo);
  commands.Query("group.get_info", [](const Call& call) {
    // The key is groupUuid here, not the groupUUID that Named reads, so Named cannot serve this
    // query.
    return GroupRecord(call.realm, kGroups.Find(call.realm, call.Text("groupUuid")));
  });
  commands.Query("group.find", Search);
  commands.Query("group.history", History);
  commands.Query("group.invites.group", InvitesOfGroup);
  commands.Query("group.invites.my", InvitesOfPlayer);

  commands.Action("group.create", [](const Call& call) { kGroups.Create(call, "minLevel", "mode"); });
  commands.Action("group.update", [](const Call& call) { kGroups.Update(call, "minLevel", "mode"); });
  commands.Action("group.leave", [](const Call& call) { kGroups.Leave(call); });
  commands.Action("group.kick", [](const Call& call) { kGroups.Kick(call, call.Text("value")); });
  // Handing over the lead is a change of role: the named member is given Role::leader.
  commands.Action("group.change_leader",
                  [](const Call& call) { kGroups.SetRole(call, call.Text("value"), Role::leader); });
  commands.Action("group.join", [](const Call& call) { kGroups.Apply(call.realm, Named(call), call.player); });
  commands.Action("group.invites.group.send", SendInvite);
  // The leader answers a player who asked to join, hence false for fromBand. When the player
  // accepts the group's invitation below, it is true.
  commands.Action("group.invites.group.accept", [](const Call& call) {
    kGroups.Accept(call.realm, kGroups.Led(call), call.Other("userUUID"), false);
  });
  commands.Action("group.invites.group.decline",
                  [](const Call& call) { kGroups.Withdraw(call.realm, kGroups.Led(call), call.Other("userUUID")); });
  commands.Action("group.invites.my.accept",
                  [](const Call& call) { kGroups.Accept(call.realm, Named(call), call.player, true); });
  commands.Action("group.invites.my.decline",
                  [](const Call& call) { kGroups.Withdraw(call.realm, Named(call), call.player); });
}

}  // namespace tarvil::standin
