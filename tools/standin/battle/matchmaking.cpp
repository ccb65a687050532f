/*
 * Puts players into battles and hands the commands of the game socket to the right fighter. A
 * request leaves the player's ordinary battles, then joins the battle of nearest rank that still
 * has a bot on the wanted team, or else opens a new one and fills it with bots. Lobby commands
 * look up the player's fighters by uuid and may find several, while the socket functions look up
 * one fighter by ticket. Both searches go through `realm.battles` and return seats that hold on to
 * their battle.
 */
#include "standin/battle/matchmaking.h"

#include "standin/social/clans.h"
#include "standin/social/groups.h"

namespace tarvil::standin {
namespace {

constexpr int kSmallestGroup = 2;
/// Those further apart in rank than this each play among bots of their own rank rather than together.
constexpr int kWidestRankGap = 3;

/// A fighter and the battle, kept alive while a command runs.
struct Seat {
  std::shared_ptr<Battle> battle;
  // Points into `battle`, so it must not be used once that pointer is gone.
  Fighter* fighter;
};

// Gathers the seats in a list of its own, so callers can act on each battle even if that changes
// `realm.battles`. The list is empty for a player in no battle.
std::vector<Seat> SeatsOf(Realm& realm, const Player& player) {
  std::vector<Seat> seats;
  for (const auto& [uuid, battle] : realm.battles) {
    if (Fighter* fighter = battle->Find(player.uuid)) seats.push_back({battle, fighter});
  }
  return seats;
}

std::optional<Seat> SeatOf(Realm& realm, const std::string& ticket) {
  for (const auto& [uuid, battle] : realm.battles) {
    for (Fighter& fighter : battle->fighters) {
      // Bots and fighters who left are passed over, so a ticket finds nothing once its fighter has
      // left.
      if (fighter.person && !fighter.left && fighter.ticket == ticket) return Seat{battle, &fighter};
    }
  }
  return std::nullopt;
}

// Tournament battles are kept, so that requesting or cancelling an ordinary battle does not cost
// the player a place in a tournament.
void LeaveOrdinaryBattles(const Call& call) {
  for (const auto& [battle, fighter] : SeatsOf(call.realm, call.player)) {
    if (!battle->IsTournament()) battle->Leave(*fighter);
  }
}

/// The clan or group that the player fights beside, if any.
const Band* SideOf(const Call& call, BattleType type) {
  if (type == BattleType::solo) return nullptr;
  // A team battle can be requested alone, so without a group this is null and the callers must
  // allow for it.
  if (type == BattleType::team) return kGroups.Of(call.realm, call.player);
  if (type == BattleType::clan) return &kClans.Own(call);
  Require(type == BattleType::group, "That kind of battle cannot be requested.");
  const Band& group = kGroups.Own(call);
  Require(std::ssize(group.members) >= kSmallestGroup, "A group battle needs two members.");
  return &group;
}

/// Beside a mate who is there already, or else against those who are.
int TeamToJoin(Battle& battle, const Band* side) {
  if (!battle.HasTeams()) return 0;
  // Only people still present count: one on team 0 adds one, one on the other team takes one away.
  // With two on team 0 and one on team 1 the balance is 1, so the player joins team 1. An even
  // balance gives team 0.
  int balance = 0;
  for (const Fighter& fighter : battle.fighters) {
    if (fighter.isBot || fighter.left) continue;
    if (side && FindBy(side->members, &Member::uuid, fighter.id)) return fighter.team;
    balance += fighter.team == 0 ? 1 : -1;
  }
  return balance > 0 ? 1 : 0;
}

/// How far the battle's people are from this rank; nothing keeps mates apart.
int RankGap(const Battle& battle, const Band* side, int rank) {
  for (const Fighter& fighter : battle.fighters) {
    if (side && fighter.person && !fighter.left && FindBy(side->members, &Member::uuid, fighter.id)) return 0;
  }
  return std::abs(battle.RankOfPeople() - rank);
}

void AddResidentMates(Realm& realm, Battle& battle, const Band& side) {
  const auto isPerson = [&](const Member& member) { return !realm.PlayerOf(member.uuid).resident; };
  // The places of the people among the mates are held by bots until they come.
  auto places = battle.TeamSize() - std::ranges::count_if(side.members, isPerson);
  for (const Member& member : side.members) {
    // With teams of five and two people among the mates, three places are left and the first three
    // residents take them. Only residents use up a place, and when the count starts at zero or
    // below nobody is added.
    if (!isPerson(member) && places-- > 0) battle.Add(realm.PlayerOf(member.uuid), 0);
  }
}

void RequestBattle(const Call& call) {
  auto& [realm, player, data, request] = call;
  const auto type = DecodeEnum<BattleType>(data["battleType"]);
  // Must stay a reference to the entry in the rules, because battles are matched below by the
  // address of their location.
  const Location& location =
      Found(FindBy(realm.world.rules.locations, &Location::name, call.Text("location")), "There is no such location.");
  Require(realm.RankOf(player) >= location.minPlayerLevel, "Your rank is too low.", ErrorCode::RankTooLow);
  const Band* side = SideOf(call, type);
  // Comes after all the checks, so a refused request leaves the player in the current battle.
  LeaveOrdinaryBattles(call);

  const int rank = realm.RankOf(player);
  Battle* nearest = nullptr;
  int nearestTeam = 0;
  // One more than the widest gap, so that a gap of 3 is still accepted and 4 is not. The strict
  // comparison below keeps the first of several equally near battles.
  int nearestGap = kWidestRankGap + 1;
  for (const auto& [uuid, battle] : realm.battles) {
    if (battle->type != type || &battle->location != &location || !battle->TakesLatecomers()) continue;
    const int team = TeamToJoin(*battle, side);
    const int gap = RankGap(*battle, side, rank);
    // Without a bot on the wanted team the battle is passed over, however near its rank.
    if (gap < nearestGap && battle->FindBot(team))
      std::tie(nearest, nearestTeam, nearestGap) = std::tuple(battle.get(), team, gap);
  }
  if (nearest) return nearest->Admit(player, nearestTeam);
  const auto battle = OpenBattle(realm, type, location);
  battle->Add(player, 0);
  // Resident mates go in before the bots fill what is left of the teams. In a team battle they are
  // not added, though the group still steers which running battle is chosen.
  if (side && type != BattleType::team) AddResidentMates(realm, *battle, *side);
  battle->FillWithBots(rank);
  battle->Announce();
}

// Searches only the player's own seats, so somebody else's battle gets the same refusal as one
// that does not exist.
Json Join(const Call& call) {
  for (const auto& [battle, fighter] : SeatsOf(call.realm, call.player)) {
    if (battle->uuid == call.Text("battleUuid")) return {{"record", battle->ConnectRecord(*fighter)}};
  }
  throw Refusal(ErrorCode::NotFound, "You are not in that battle.");
}

void KillSelf(const Call& call) {
  for (const auto& [battle, fighter] : SeatsOf(call.realm, call.player)) {
    // A player can hold several seats, and those not fighting at the moment are left as they are.
    if (fighter->IsFighting()) battle->Die(*fighter);
  }
}

using BattleCommand = void (*)(Battle&, Fighter&, const Json&);

// The lambdas capture nothing, which lets them be stored as plain function pointers. All they need
// comes with the call, and the sender is the fighter found by ticket, not one named in the data.
const std::map<std::string, BattleCommand> kBattleCommands = {
    {"game.ready", [](Battle& battle, Fighter& fighter, const Json&) { battle.Ready(fighter); }},
    {"game.leave", [](Battle& battle, Fighter& fighter, const Json&) { battle.Leave(fighter); }},
    {"game.resurrection", [](Battle& battle, Fighter& fighter, const Json&) { battle.RespawnNow(fighter); }},
    {"game.playerShot",
     [](Battle& battle, Fighter& fighter, const Json& data) {
       // A miss has no victim, but the shot is still passed on.
       Fighter* victim = data["isHit"].BoolOr(false) ? battle.Find(data["damagePlayerId"].TextOr("")) : nullptr;
       battle.Shoot(fighter, victim, data["isHeadshot"].BoolOr(false));
     }},
    {"game.shootBonus",
     [](Battle& battle, Fighter& fighter, const Json& data) {
       const int id = static_cast<int>(data["bonusId"].AsInteger());
       // A miss is passed on as an empty optional, which no bonus id can be mistaken for.
       battle.ShootPickup(fighter, data["isHit"].BoolOr(false) ? std::optional(id) : std::nullopt);
     }},
    {"game.useBonus",
     [](Battle& battle, Fighter& fighter, const Json& data) { battle.UseBooster(fighter, data["bonus"].AsText()); }},
    {"game.reload", [](Battle& battle, Fighter& fighter,
                       const Json&) { battle.Broadcast("event.game.reload", {{"playerID", fighter.id}}); }},
    {"game.quickMessage",
     [](Battle& battle, Fighter& fighter, const Json& data) {
       battle.Broadcast("event.game.quickMessage", {{"senderID", fighter.id}, {"messageID", data["id"].AsInteger()}});
     }},
};

}  // namespace

std::shared_ptr<Battle> OpenBattle(Realm& realm, BattleType type, const Location& location) {
  const auto battle = std::make_shared<Battle>(realm, type, location);
  return realm.battles[battle->uuid] = battle;
}

// Both tables are built from one list of seats, so they always name the same battles. With no
// seats they are still pushed, as empty lists.
void PushBattles(Realm& realm, const Player& player) {
  const auto seats = SeatsOf(realm, player);
  realm.Push(player.uuid, "crud_battle_record",
             ListOf(ArrayOf(seats, [](const Seat& seat) { return seat.battle->ConnectRecord(*seat.fighter); })));
  realm.Push(player.uuid, "crud_battle", ListOf(ArrayOf(seats, [](const Seat& seat) { return seat.battle->Row(); })));
}

void ConnectToBattle(Realm& realm, const std::string& ticket, const std::shared_ptr<Peer>& peer) {
  if (const auto seat = SeatOf(realm, ticket)) return seat->battle->Connect(*seat->fighter, peer);
  // Said on the open socket, because the client would answer a refused one by trying again.
  realm.Dismiss(peer, "connection_error", Refusal(ErrorCode::NotFound, "The battle is over.").ToJson());
}

void DisconnectFromBattle(Realm& realm, const std::string& ticket, const Peer& peer) {
  const auto seat = SeatOf(realm, ticket);
  // A client may have connected again before its old socket closes. Comparing the peers keeps that
  // late close from cutting off the new connection.
  if (seat && seat->fighter->peer.get() == &peer) seat->fighter->peer.reset();
}

void RunBattleCommand(Realm& realm, const std::string& ticket, const std::string& command, const Json& data) {
  const auto found = kBattleCommands.find(command);
  // The name is checked before the ticket, so an unknown command is refused even after the battle
  // is over.
  Require(found != kBattleCommands.end(), "Unknown command.", ErrorCode::UnknownCommand);
  // Last shots and the farewell arrive after the end, and are no mistake.
  if (const auto seat = SeatOf(realm, ticket)) found->second(*seat->battle, *seat->fighter, data);
}

void AddMatchmakingCommands(Commands& commands) {
  commands.Action("battle.request", RequestBattle);
  commands.Action("battle.cancel", LeaveOrdinaryBattles);
  commands.Query("battle.join", Join);
  commands.Action("cheat.kill_self", KillSelf);
}

}  // namespace tarvil::standin
