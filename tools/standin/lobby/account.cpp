/*
 * Keeps the player's account: profile, settings, money and rank points, and what the client is
 * told of them. `AccountStats` builds the full picture, and `realm.toldStats` remembers the one
 * last told to each player. `PushAccount` sends everything and sets that memory, while
 * `PushAccountChanges` sends the differences and moves it on. Changes to the public card also go
 * to others. Rank points should be changed through `SetRepPoints`, which offers the rewards for
 * new ranks.
 */
#include "standin/lobby/account.h"

#include "standin/lobby/inventory.h"
#include "standin/lobby/lobby.h"
#include "standin/lobby/rewards.h"
#include "standin/social/groups.h"

namespace tarvil::standin {
namespace {

// Both limits are inclusive and count UTF-16 units, not bytes.
constexpr int kShortestNickname = 3;
constexpr int kLongestNickname = 16;
/// The client reads gold, crystals and points as 32-bit numbers.
constexpr int64_t kLargestAmount = 2'000'000'000;

Json BoosterList(const Player& player) {
  return ListOf(ArrayOf(player.boosters, [](const auto& booster) {
    return Json{{"bonus", booster.first}, {"remainCount", booster.second}};
  }));
}

// If ranks began at 0, 100 and 300 points, a player with 150 would have rank 1, with 50 points in
// the level and 150 to go. At the highest rank nothing remains, and the check keeps `at` from
// reading past the end.
Json RankStats(const World& world, int64_t repPoints) {
  const auto& points = world.rules.rankPoints;
  const size_t rank = world.RankOf(repPoints);
  return {{"totalRepPoints", repPoints},
          {"levelRepPoints", repPoints - points.at(rank)},
          {"remainToNextLevelRepPoints", rank + 1 < points.size() ? points.at(rank + 1) - repPoints : 0}};
}

// Fields that are missing or not text keep their old value. The public stats are compared before
// and after, so sending the same card again reaches nobody.
void UpdateCard(const Call& call) {
  auto& [realm, player, data, request] = call;
  const Json before = PublicStats(realm, player);
  player.nickname = data["nickname"].TextOr(player.nickname);
  player.avatar = data["avatar"].TextOr(player.avatar);
  player.gender = data["gender"].TextOr(player.gender);
  player.flag = data["flag"].TextOr(player.flag);
  if (PublicStats(realm, player) == before) return;
  PushCardToOthers(realm, player);
  if (const Band* group = kGroups.Of(realm, player)) kGroups.PushToMembers(realm, *group);
}

// Everything that can be refused is checked before the first field is written, so a refused update
// changes nothing.
void Update(const Call& call) {
  auto& [realm, player, data, request] = call;
  if (data["nickname"].IsText()) {
    Require(player.IsCreated(), "Create a player first.");
    CheckNickname(realm, player, call.Text("nickname"));
  }
  if (data["avatar"].IsText()) CheckAvatar(realm, player, call.Text("avatar"));
  // Without a region in the request the current one is checked and stored again. Ids start at 1,
  // as the region list in the catalogue numbers them.
  const int64_t region = data["regionId"].IntegerOr(player.regionId);
  Require(region >= 1 && region <= std::ssize(realm.world.rules.regions), "There is no such region.",
          ErrorCode::NotFound);

  player.regionId = static_cast<int>(region);
  player.lang = data["lang"].TextOr(player.lang);
  if (data["clientSettings"].IsText()) player.settings["clientSettings"] = data["clientSettings"];
  if (data["notification"].IsObject()) player.settings["notification"] = data["notification"];
  if (data["boosterSettings"].IsObject()) player.settings["booster"] = data["boosterSettings"];
  // Region, language and settings can be stored before the player is created, but the card waits
  // until then and nothing is pushed.
  if (!player.IsCreated()) return;

  UpdateCard(call);
  // Chat reloads only on an account push, even when the region stays the same.
  if (data["regionId"].IsInteger()) PushAccountChanges(realm, player, {"regionId"});
  if (data["notification"].IsObject() || data["boosterSettings"].IsObject()) {
    // Passed as `extra`, the settings stand beside `stats` in the message, where `PushAccount`
    // puts them too.
    PushAccountChanges(realm, player, {}, {{"settings", player.settings}});
  }
}

void SetState(const Call& call) {
  const bool online = call.Text("state") == "online";
  // Stores the new state and compares it with the old one in a single step, so repeating a state
  // tells nobody. Any text other than "online" counts as offline.
  if (std::exchange(call.player.shownOnline, online) != online) PushCardToOthers(call.realm, call.player);
}

// Registers two commands for each word, such as "cheat.money.set" and "cheat.money.add".
void AddCheats(Commands& commands, const std::string& word, int64_t Player::* amount) {
  for (const bool adds : {false, true}) {
    commands.Action(fmt::format("cheat.{}.{}", word, adds ? "add" : "set"), [=](const Call& call) {
      // Limiting the given value first keeps the sum below from overflowing. Adding 3,000,000,000
      // to 500 becomes 2,000,000,500 and then 2,000,000,000, while adding -500 to 300 ends at 0.
      const int64_t given = std::clamp(call.Number("value"), -kLargestAmount, kLargestAmount);
      const int64_t value = std::clamp<int64_t>(given + (adds ? call.player.*amount : 0), 0, kLargestAmount);
      // Has to run before the plain assignment below, since it compares the new rank with the one
      // from the old points. The assignment then writes the same value again.
      if (amount == &Player::repPoints) SetRepPoints(call.realm, call.player, value);
      call.player.*amount = value;
    });
  }
}

Json Switches(std::initializer_list<const char*> on, std::initializer_list<const char*> off) {
  Json switches;
  for (const char* name : on) switches[name] = true;
  for (const char* name : off) switches[name] = false;
  return switches;
}

}  // namespace

Json DefaultSettings() {
  return {{"notification", Switches({"enabled", "backToGame", "dailyAward", "soloTournamentBegin",
                                     "groupTournamentBegin", "gameEvents"},
                                    {})},
          {"booster", Switches({"armorAddonInstall", "armorCamoInstall", "rifleAddonInstall", "rifleCamoInstall"},
                               {"armorAddonBuy", "armorCamoBuy", "rifleAddonBuy", "rifleCamoBuy"})}};
}

// `UpdateCard` compares this record to decide whether the card changed, so a stat added here takes
// part in that too.
Json PublicStats(const Realm& realm, const Player& player) {
  const int rank = realm.RankOf(player);
  return With({{"nickname", player.nickname},
               {"gender", player.gender},
               {"avatar", player.avatar},
               {"flag", player.flag},
               {"rank", RankName(rank)},
               {"rankindex", rank}},
              RankStats(realm.world, player.repPoints));
}

Json AccountStats(const Realm& realm, const Player& player) {
  const World& world = realm.world;
  // Without the client's own text, so that saving it does not come straight back as a change.
  Json settings = player.settings;
  settings.Remove("clientSettings");
  // The limit applies only to the amounts told, and the player's own gold and crystals stay as
  // they are. The free messages stop at 0: with 10 a day and 12 sent, the client is told 0, not
  // -2.
  return With(PublicStats(realm, player),
              {{"money", std::min(player.gold, kLargestAmount)},
               {"crystals", std::min(player.crystals, kLargestAmount)},
               {"bonuses", BoosterList(player)},
               {"regionId", player.regionId},
               {"freeChatMsg", std::max(0, world.Config("freeChatMessagesPerDay") - player.today.chatMessages)},
               {"giftRemained", world.rules.giftsPerDay - player.today.gifts},
               {"adsViewRemained", world.rules.videosPerDay - player.today.videos},
               {"settings", settings}});
}

void PushAccount(Realm& realm, const Player& player) {
  // The full stats become the base against which the next `PushAccountChanges` compares.
  const Json& stats = realm.toldStats[player.uuid] = AccountStats(realm, player);
  realm.Push(player.uuid, "event.account_info",
             {{"yourUUID", player.uuid},
              {"stats", StatList(stats)},
              {"inventory", InventoryRecord(realm, player)},
              {"settings", player.settings}});
}

void PushAccountChanges(Realm& realm, const Player& player, const std::vector<std::string>& always, const Json& extra) {
  const Json stats = AccountStats(realm, player);
  // The memory moves on even if nothing is pushed below, so each change is reported only once.
  const Json told = std::exchange(realm.toldStats[player.uuid], stats);
  Json changed;
  for (const auto& [name, value] : stats.Members()) {
    if (told[name] != value || Contains(always, name)) changed[name] = value;
  }
  // `changed` stays null until a stat is put into it, which is how an empty set of changes is
  // recognised.
  if (changed.IsNull() && extra.IsNull()) return;
  realm.Push(player.uuid, "event.account_info.changed", With({{"stats", StatList(changed)}}, extra));
}

// Both amounts are checked before either is taken, so a refusal for lack of crystals does not cost
// any gold.
void Pay(Player& player, int64_t gold, int64_t crystals) {
  Require(player.gold >= gold, "Not enough gold.", ErrorCode::NotEnoughGold);
  Require(player.crystals >= crystals, "Not enough crystals.", ErrorCode::NotEnoughCrystals);
  player.gold -= gold;
  player.crystals -= crystals;
}

void SetRepPoints(Realm& realm, Player& player, int64_t repPoints) {
  // Must be read before the points are replaced, or no rank would seem to be passed.
  const int oldRank = realm.RankOf(player);
  player.repPoints = repPoints;
  int crystals = 0;
  // Each rank passed pays its own number times the rate. Going from rank 2 to 4 at 5 crystals per
  // rank gives 15 + 20 = 35, offered as one reward. If the rank stays or falls, the loop does not
  // run.
  for (int rank = oldRank + 1; rank <= realm.RankOf(player); ++rank) {
    crystals += rank * realm.world.rules.crystalsPerRank;
  }
  if (crystals > 0) OfferReward(realm, player, {.source = "rank_up", .reward = Crystals(crystals)});
}

// The length is in UTF-16 units, so a character outside the basic plane, such as most emoji,
// counts as two. Owners are compared by address, which lets players keep their own name but needs
// `player` to be the realm's own object and not a copy.
void CheckNickname(Realm& realm, const Player& player, const std::string& nickname) {
  Require(Utf16Length(nickname) >= kShortestNickname, "The name is too short.", ErrorCode::NameTooShort);
  Require(Utf16Length(nickname) <= kLongestNickname, "The name is too long.", ErrorCode::NameTooLong);
  const Player* owner = realm.state.FindByNickname(nickname);
  Require(!owner || owner == &player, "The name is taken.", ErrorCode::NameTaken);
}

// Only avatars that the shop sells have to be owned.
void CheckAvatar(const Realm& realm, const Player& player, const std::string& avatar) {
  const bool forSale = FindBy(realm.world.shop.avatars, &Offer::name, avatar) != nullptr;
  Require(!forSale || Contains(player.avatars, avatar), "You do not own that avatar.");
}

void AddAccountCommands(Commands& commands) {
  commands.Action("user.update", Update);
  commands.Action("user.set_state", SetState);
  commands.Action("user.tutorial.set", [](const Call& call) { call.player.tutorial = call.data["value"].TextOr(""); });
  // This command and the next do nothing, but have to be registered because `Commands::Run`
  // refuses names it does not know.
  commands.Query("user.send_metrics", [](const Call&) {});
  commands.Query("social.join", [](const Call&) {});
  commands.Query("info.api", [](const Call&) { return Json{{"api", "stand-in"}}; });
  AddCheats(commands, "money", &Player::gold);
  AddCheats(commands, "crystals", &Player::crystals);
  // Both this word and the next one change the same rank points.
  AddCheats(commands, "reppoints", &Player::repPoints);
  AddCheats(commands, "exp", &Player::repPoints);
}

}  // namespace tarvil::standin
