/*
 * Binds the band logic shared with groups to the clan commands and to the records the client
 * reads. The handlers pick a clan, either the one a request names or the caller's own, and leave
 * the change itself to kClans. That object carries what is particular to clans, PushTables among
 * it, which sends a player their clan, its members and the invites on both sides. Records are
 * built from the stored Band each time, so nothing here holds state of its own.
 */
#include "standin/social/clans.h"

namespace tarvil::standin {
namespace {

const char* InviteType(const Invite& invite) { return invite.fromBand ? "clan_to_user" : "user_to_clan"; }

Json::Array MemberRows(Realm& realm, const Band& clan) {
  // Indexed by the numeric value of Role, so the order must follow that enum; at() throws for a
  // value past the end.
  constexpr std::array kRoleNames = {"private", "commander", "deputy"};
  return ArrayOf(clan.members, [&](const Member& member) {
    return Json{{"user", realm.Card(member.uuid)},
                {"role", kRoleNames.at(static_cast<size_t>(member.role))},
                {"totalScore", member.totalScore},
                {"weekScore", member.weekScore}};
  });
}

/// Whole lists, which the client reads the same way whatever it held before.
void PushTables(Realm& realm, const Player& player) {
  // Players without a lobby peer are skipped before any list is built.
  if (!realm.lobbyPeers.contains(player.uuid)) return;
  Json::Array clans, members, invites, ownInvites;
  // Without a clan the first three lists stay empty but are still pushed, which is how a player
  // who has left gets rid of the old rows.
  if (const Band* clan = kClans.Of(realm, player)) {
    clans.push_back(ClanRecord(realm, *clan));
    members = MemberRows(realm, *clan);
    for (const Invite& invite : clan->invites) {
      invites.push_back({{"type", InviteType(invite)}, {"user", realm.Card(invite.uuid)}});
    }
  }
  // Invites are stored with the clan, so the player's own are found by looking through every clan.
  for (const auto& [uuid, clan] : realm.state.clans) {
    const Invite* invite = FindBy(clan.invites, &Invite::uuid, player.uuid);
    if (invite) ownInvites.push_back({{"type", InviteType(*invite)}, {"clan", clan.ShortRecord()}});
  }
  realm.Push(player.uuid, "clan_member_crud", ListOf(members));
  realm.Push(player.uuid, "clan_crud", ListOf(clans));
  realm.Push(player.uuid, "clan_invite_crud", ListOf(invites));
  realm.Push(player.uuid, "clan_invite_me_crud", ListOf(ownInvites));
}

Band& Named(const Call& call) { return kClans.Find(call.realm, call.Text("clanUuid")); }

Json History(const Call& call) {
  // Indexed by the numeric value of the record's event, so the order must follow that enum. The
  // last two events share one word, which means this history does not tell them apart, while the
  // group history does.
  constexpr std::array kTypes = {"created", "set_role", "rename", "player_joined", "player_leaved", "player_leaved"};
  Json::Array rows = ArrayOf(kClans.Own(call).history, [&](const BandRecord& record) {
    return Json{{"time", record.time},
                {"type", kTypes.at(static_cast<size_t>(record.event))},
                {"params", call.realm.PlayerOf(record.uuid).nickname}};
  });
  // Reversed before the page is cut, so that paging runs from the record stored last.
  std::ranges::reverse(rows);
  return ListOf(PageOf(rows, call.data["page"]));
}

// The flag tells Accept which side made the invite being answered: true when a player answers a
// clan, false when a clan answers a player. Withdraw goes by clan and player alone, so a refusal
// needs no flag.
void Answer(const Call& call, Band& clan, Player& player, bool fromBand) {
  if (call.data["accept"].AsBool()) return kClans.Accept(call.realm, clan, player, fromBand);
  kClans.Withdraw(call.realm, clan, player);
}

}  // namespace

// Names the State member that holds the clans, the Player member that holds past stays, the
// configuration key of the price, the size limit and the push function. Ratings compare the
// address of this object to tell clans from groups, so it must not be copied for that use.
const BandKind kClans{"clan",
                      &State::clans,
                      &Player::clanStays,
                      "clanCreationPriceCrystals",
                      [](const World& world) { return world.rules.clanMaxSize; },
                      PushTables};

Json ClanRecord(const Realm& realm, const Band& clan) {
  Json record = With(clan.ShortRecord(), {{"description", clan.description},
                                          {"announcement", clan.announcement},
                                          {"entryType", Encode(clan.entry)},
                                          {"minRank", clan.minRank},
                                          {"currentMemberCount", clan.members.size()},
                                          {"maxMemberCount", kClans.maxSize(realm.world)},
                                          {"totalScore", clan.totalScore},
                                          {"weekScore", clan.week.rp},
                                          {"insigniaList", InsigniaCounts(clan.insignias)}});
  // The key is left out, rather than sent empty, when the clan has chosen no insignia.
  if (!clan.displayInsignia.empty()) record["displayInsigniaName"] = clan.displayInsignia;
  return record;
}

void AddClanCommands(Commands& commands) {
  commands.Query("clan.get_info", [](const Call& call) { return ClanRecord(call.realm, Named(call)); });
  commands.Query("clan.get_members", [](const Call& call) { return ListOf(MemberRows(call.realm, Named(call))); });
  commands.Query("clan.history", History);
  // The two texts are the request's keys for the lowest rank and the entry mode; groups pass
  // minLevel and mode for the same things.
  commands.Action("clan.create", [](const Call& call) { kClans.Create(call, "minRank", "entryType"); });
  commands.Action("clan.update", [](const Call& call) { kClans.Update(call, "minRank", "entryType"); });
  commands.Action("clan.leave", [](const Call& call) { kClans.Leave(call); });
  commands.Action("clan.kick", [](const Call& call) { kClans.Kick(call, call.Text("userUuid")); });
  commands.Action("clan.set_role", [](const Call& call) {
    kClans.SetRole(call, call.Text("userUuid"), DecodeEnum<Role>(call.data["role"]));
  });

  commands.Action("clan.invite_clan_to_user.send", [](const Call& call) {
    kClans.InvitePlayer(call.realm, kClans.Managed(call), call.Other("userUuid"));
  });
  commands.Action("clan.invite_clan_to_user.cancel",
                  [](const Call& call) { kClans.Withdraw(call.realm, kClans.Managed(call), call.Other("userUuid")); });
  // The player answers here, so the clan is the one the request names. In the opposite response
  // below the clan is the caller's, and the request names the player.
  commands.Action("clan.invite_clan_to_user.response",
                  [](const Call& call) { Answer(call, Named(call), call.player, true); });
  commands.Action("clan.invite_user_to_clan.send",
                  [](const Call& call) { kClans.Apply(call.realm, Named(call), call.player); });
  commands.Action("clan.invite_user_to_clan.cancel",
                  [](const Call& call) { kClans.Withdraw(call.realm, Named(call), call.player); });
  commands.Action("clan.invite_user_to_clan.response",
                  [](const Call& call) { Answer(call, kClans.Managed(call), call.Other("userUuid"), false); });
}

}  // namespace tarvil::standin
