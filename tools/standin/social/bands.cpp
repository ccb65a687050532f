/*
 * Carries out the membership rules that clans and groups share, with BandKind's member pointers
 * choosing which map of bands and which list of stays to work on. Commands first find the band and
 * check the caller's right, then change the state, then push the result to those concerned. Every
 * way in ends in Admit, which enrols the player and clears his pending entries across all bands of
 * the kind; departures go through EndStay, which closes the stay. Residents answer invitations and
 * requests through delayed actions, which look the band up again by uuid because it may be gone by
 * then.
 */
#include "standin/social/bands.h"

#include "standin/lobby/account.h"
#include "standin/social/residents.h"

namespace tarvil::standin {
namespace {

constexpr int kShortestName = 3;
constexpr int kLongestName = 24;
constexpr double kFirstApplicantSeconds = 20;

// `except` is compared by address, so it must point at the entry in the map and not at a copy. It
// lets a band change just the letter case of its own name.
bool IsNameTaken(const Bands& bands, const std::string& name, const Band* except) {
  return std::ranges::any_of(
      bands, [&](const auto& entry) { return &entry.second != except && EqualsIgnoreCase(entry.second.name, name); });
}

/// `band` with the settings that the command carries. It is a copy, so that a refusal changes nothing.
Band Edited(const Call& call, const Bands& bands, const Band& band, const char* rankKey, const char* entryKey) {
  Band edited = band;
  const std::string name = call.data["name"].TextOr("");
  // An empty or unchanged name skips the checks, so a default name is not measured against the
  // length limits.
  if (!name.empty() && name != band.name) {
    const int length = Utf16Length(name);
    // The client compares this message.
    Require(length >= kShortestName && length <= kLongestName && !IsNameTaken(bands, name, &band), "bad_name");
    edited.name = name;
  }
  // An empty emblem keeps the present one.
  if (!call.data["emblem"].TextOr("").empty()) edited.emblem = call.Text("emblem");
  Decode(call.data["description"], edited.description);
  Decode(call.data["announcement"], edited.announcement);
  Decode(call.data["displayInsigniaName"], edited.displayInsignia);
  Decode(call.data[rankKey], edited.minRank);
  Decode(call.data[entryKey], edited.entry);
  return edited;
}

/// In the player's language, as the client would name it. A nickname is not declined, so in Russian it stands apart.
std::string DefaultName(const BandKind& kind, const Player& founder) {
  if (!founder.SpeaksRussian()) return fmt::format("{}'s {}", founder.nickname, kind.word);
  return fmt::format("{}: {}", kind.bands == &State::clans ? "Клан" : "Группа", founder.nickname);
}

void Record(Realm& realm, Band& band, BandEvent event, const std::string& uuid) {
  band.history.push_back({event, uuid, realm.EpochSeconds()});
}

void CheckRoom(Realm& realm, const BandKind& kind, const Band& band, const Player& player) {
  // Membership is counted per kind: a clan member may still join a group.
  Require(!kind.Of(realm, player), "The player is a member of one already.");
  // With a limit of 10, a band of 9 takes one more and a band of 10 refuses.
  Require(std::ssize(band.members) < kind.maxSize(realm.world), "There is no free place.");
}

bool EraseInvite(Band& band, const std::string& uuid) {
  return std::erase_if(band.invites, [&](const Invite& invite) { return invite.uuid == uuid; }) > 0;
}

void Admit(Realm& realm, const BandKind& kind, Band& band, Player& player, Role role) {
  kind.Enrol(realm, band, player, role);
  for (auto& [uuid, other] : realm.state.*kind.bands) {
    // The erasing has to stand first: behind the address check it would be skipped for the joined
    // band, leaving a member with a pending entry. That band is pushed to even if it held no
    // entry.
    if (EraseInvite(other, player.uuid) || &other == &band) kind.PushToMembers(realm, other);
  }
}

void EndStay(Realm& realm, const BandKind& kind, const std::string& uuid) {
  Player& player = realm.PlayerOf(uuid);
  auto& stays = player.*kind.stays;
  // The last stay is the current one, since Enrol appends. The caller has to take the player out
  // of the band beforehand, so that the push finds him without it.
  if (!stays.empty()) stays.back().left = realm.EpochSeconds();
  kind.push(realm, player);
}

void Expel(Realm& realm, const BandKind& kind, Band& band, const std::string& uuid, BandEvent why) {
  std::erase_if(band.members, [&](const Member& member) { return member.uuid == uuid; });
  Record(realm, band, why, uuid);
  // The expelled player is no longer among the members, so PushToMembers does not reach him;
  // EndStay pushes to him instead.
  EndStay(realm, kind, uuid);
  kind.PushToMembers(realm, band);
}

/// Runs `action` later, unless the band has been dissolved by then.
void Later(Realm& realm, const BandKind& kind, const Band& band, double seconds, std::function<void(Band&)> action) {
  // Keeps the uuid and not the band, whose reference would dangle once it is dissolved. Whatever
  // the action itself captures by reference, such as the kind, has to live until it runs.
  realm.After(seconds, [&bands = realm.state.*kind.bands, uuid = band.uuid, action = std::move(action)] {
    if (const auto found = bands.find(uuid); found != bands.end()) action(found->second);
  });
}

void AddInvite(Realm& realm, const BandKind& kind, Band& band, Player& player, bool fromBand) {
  // A player has at most one entry per band; a second one is dropped and the first keeps its
  // direction.
  if (!FindBy(band.invites, &Invite::uuid, player.uuid)) band.invites.push_back({player.uuid, fromBand});
  kind.PushToMembers(realm, band);
  kind.push(realm, player);

  // An invitation is answered by the invited player, a request by the band's leader. Only
  // residents answer by themselves.
  const Player& answerer = fromBand ? player : realm.PlayerOf(band.Leader());
  if (!answerer.resident) return;
  Later(realm, kind, band, kResidentAnswerSeconds, [&realm, &kind, &player, fromBand](Band& band) {
    // The entry may have been accepted or withdrawn during the wait.
    if (!FindBy(band.invites, &Invite::uuid, player.uuid)) return;
    // A full band would make Accept refuse, so the entry is ended here instead.
    if (std::ssize(band.members) >= kind.maxSize(realm.world)) return kind.Withdraw(realm, band, player);
    kind.Accept(realm, band, player, fromBand);
  });
}

/// So that a new leader has a request to answer.
void SendApplicant(Realm& realm, const BandKind& kind, Band& band) {
  for (Player* player : realm.CreatedPlayers()) {
    // Takes the first resident who has no band of this kind and a sufficient rank, then stops: one
    // applicant at most.
    if (!player->resident || kind.Of(realm, *player) || realm.RankOf(*player) < band.minRank) continue;
    if (band.entry != EntryMode::closed) AddInvite(realm, kind, band, *player, false);
    return;
  }
}

}  // namespace

Band& BandKind::Find(Realm& realm, const std::string& uuid) const {
  const auto found = (realm.state.*bands).find(uuid);
  if (found == (realm.state.*bands).end())
    throw Refusal(ErrorCode::NotFound, fmt::format("There is no such {}.", word));
  return found->second;
}

Band& BandKind::Own(const Call& call) const {
  Band* band = Of(call.realm, call.player);
  if (!band) throw Refusal(ErrorCode::NotAllowed, fmt::format("You are not in a {}.", word));
  return *band;
}

Band& BandKind::Led(const Call& call) const {
  Band& band = Own(call);
  Require(band.Leader() == call.player.uuid, "Only the leader may do that.");
  return band;
}

Band& BandKind::Managed(const Call& call) const {
  Band& band = Own(call);
  // Own found the band through this very member, so the search cannot give null. Anyone but a
  // deputy goes on to Led, which lets the leader through and refuses the rest.
  return FindBy(band.members, &Member::uuid, call.player.uuid)->role == Role::deputy ? band : Led(call);
}

void BandKind::PushToMembers(Realm& realm, const Band& band) const {
  for (const Member& member : band.members) push(realm, realm.PlayerOf(member.uuid));
}

void BandKind::Enrol(Realm& realm, Band& band, Player& player, Role role) const {
  // Has to come before the member is added: an empty list is what marks the founder's entry as
  // "created" and not "joined".
  Record(realm, band, band.members.empty() ? BandEvent::created : BandEvent::joined, player.uuid);
  band.members.push_back({player.uuid, role});
  (player.*stays).push_back({band.name, realm.EpochSeconds()});
}

void BandKind::Create(const Call& call, const char* rankKey, const char* entryKey) const {
  Realm& realm = call.realm;
  Bands& all = realm.state.*bands;
  Require(!Of(realm, call.player), "Leave the one you are in first.");
  Band draft{.name = DefaultName(*this, call.player), .emblem = realm.Pick(Emblems(realm.world))};
  // If the default name is taken, a founder called Ann gets "Ann 2", then "Ann 3", until one is
  // free.
  for (int number = 2; IsNameTaken(all, draft.name, nullptr); ++number) {
    draft.name = fmt::format("{} {}", call.player.nickname, number);
  }
  draft = Edited(call, all, draft, rankKey, entryKey);
  // Charged after Edited has accepted the settings, so a bad name costs nothing, and before the
  // band enters the map.
  Pay(call.player, 0, realm.world.Config(priceName));

  draft.uuid = realm.state.NextUuid(word);
  // Refers to the entry in the map, not to the draft: Admit recognises the band by its address.
  Band& band = all[draft.uuid] = draft;
  Admit(realm, *this, band, call.player, Role::leader);
  Later(realm, *this, band, kFirstApplicantSeconds, [&realm, this](Band& band) { SendApplicant(realm, *this, band); });
}

void BandKind::Update(const Call& call, const char* rankKey, const char* entryKey) const {
  Band& band = Led(call);
  const std::string oldName = band.name;
  band = Edited(call, call.realm.state.*bands, band, rankKey, entryKey);
  if (band.name != oldName) {
    Record(call.realm, band, BandEvent::renamed, call.player.uuid);
    // Renames only the current stay of each member; earlier stays in the band keep the name it had
    // then.
    for (const Member& member : band.members) (call.realm.PlayerOf(member.uuid).*stays).back().name = band.name;
  }
  PushToMembers(call.realm, band);
}

void BandKind::InvitePlayer(Realm& realm, Band& band, Player& player) const {
  CheckRoom(realm, *this, band, player);
  const Invite* pending = FindBy(band.invites, &Invite::uuid, player.uuid);
  // He has already asked to join, so the invitation serves as the acceptance.
  if (pending && !pending->fromBand) return Admit(realm, *this, band, player, Role::member);
  AddInvite(realm, *this, band, player, true);
}

void BandKind::Apply(Realm& realm, Band& band, Player& player) const {
  CheckRoom(realm, *this, band, player);
  const Invite* pending = FindBy(band.invites, &Invite::uuid, player.uuid);
  // A pending invitation is honoured first, so it admits even to a closed band and below the
  // minimum rank.
  if (pending && pending->fromBand) return Admit(realm, *this, band, player, Role::member);
  Require(band.entry != EntryMode::closed, "It takes no requests.");
  Require(realm.RankOf(player) >= band.minRank, "Your rank is too low.", ErrorCode::RankTooLow);
  if (band.entry == EntryMode::open) return Admit(realm, *this, band, player, Role::member);
  AddInvite(realm, *this, band, player, false);
}

void BandKind::Accept(Realm& realm, Band& band, Player& player, bool fromBand) const {
  const Invite& invite = Found(FindBy(band.invites, &Invite::uuid, player.uuid), "There is no such invitation.");
  Require(invite.fromBand == fromBand, "That is for the other side to accept.");
  // Checked again, as the last place may have been filled since the entry was made.
  CheckRoom(realm, *this, band, player);
  Admit(realm, *this, band, player, Role::member);
}

void BandKind::Withdraw(Realm& realm, Band& band, const Player& player) const {
  Require(EraseInvite(band, player.uuid), "There is no such invitation.", ErrorCode::NotFound);
  PushToMembers(realm, band);
  push(realm, player);
}

void BandKind::Leave(const Call& call) const {
  Realm& realm = call.realm;
  Band& band = Own(call);
  if (band.Leader() != call.player.uuid) return Expel(realm, *this, band, call.player.uuid, BandEvent::left);

  // Copied because erasing destroys the band, while its members and invites are still needed.
  // Erasing comes before the pushes, so that nobody is told of a band that has ended.
  const Band dissolved = band;
  (realm.state.*bands).erase(dissolved.uuid);
  for (const Member& member : dissolved.members) EndStay(realm, *this, member.uuid);
  for (const Invite& invite : dissolved.invites) push(realm, realm.PlayerOf(invite.uuid));
}

void BandKind::Kick(const Call& call, const std::string& uuid) const {
  Band& band = Led(call);
  Require(FindBy(band.members, &Member::uuid, uuid) && uuid != call.player.uuid, "That is no other member.");
  Expel(call.realm, *this, band, uuid, BandEvent::kicked);
}

void BandKind::SetRole(const Call& call, const std::string& uuid, Role role) const {
  Band& band = Led(call);
  Member* member = FindBy(band.members, &Member::uuid, uuid);
  Require(member && uuid != call.player.uuid, "That is no other member.");
  // Keeps a single leader, on which Leader() and Led rely. The target is never the caller, so the
  // demotion cannot undo the promotion below.
  if (role == Role::leader) FindBy(band.members, &Member::uuid, call.player.uuid)->role = Role::member;
  member->role = role;
  Record(call.realm, band, BandEvent::roleChanged, uuid);
  PushToMembers(call.realm, band);
}

Json InsigniaCounts(const Counts& insignias) {
  return ArrayOf(insignias, [](const auto& held) { return Json{{"insigniaId", held.first}, {"count", held.second}}; });
}

}  // namespace tarvil::standin
