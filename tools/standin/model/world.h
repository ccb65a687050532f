#pragma once

#include "engine/base/data/files.h"
#include "standin/model/codec.h"

// Everything that never changes while the server runs. Field names are those of the files in world/, and those of
// the wire wherever a struct is sent as it is.

namespace tarvil::standin {

struct Reward {
  std::string type = "none";
  int amount = 0;
  std::string bonusType;
  std::string name;
};
STANDIN_FIELDS(Reward, type, amount, bonusType, name)

/// A rifle, an armour, a camouflage or an addition.
struct Goods {
  int id = 0;
  std::string name;
  int level = 0;
  int tier = 1;
  int priceGold = 0;
  int priceCrystals = 0;
  std::string insigniaName;
  /// How many battles one set lasts; 0 for what never wears out.
  int battles = 0;
  bool takesSmart = false;
  Json stats;

  bool IsConsumable() const { return battles > 0; }
  Json Record() const;
};
STANDIN_FIELDS(Goods, id, name, level, tier, priceGold, priceCrystals, insigniaName, battles, takesSmart, stats)

/// A part that every item of a kind has. Each level adds `step` to `stat`, which upgrades call `upgradeField`.
struct Component {
  int id = 0;
  std::string name;
  std::string stat;
  std::string upgradeField;
  int step = 0;
};
STANDIN_FIELDS(Component, id, name, stat, upgradeField, step)

/// The terms of one level of any component. The gold is multiplied by the item's tier.
struct UpgradeTerms {
  int priceGold = 0;
  int buyoutCrystal = 0;
  int deliveryDuration = 0;
};
STANDIN_FIELDS(UpgradeTerms, priceGold, buyoutCrystal, deliveryDuration)

struct SmartLevel {
  std::string module;
  int priceCrystals = 0;
};
STANDIN_FIELDS(SmartLevel, module, priceCrystals)

/// All that can be had of one kind, rifles or armour. A new player gets the first item and the first camouflage.
struct Catalogue {
  std::vector<Goods> items;
  std::vector<Goods> camos;
  std::vector<Goods> addons;
  std::vector<Component> components;
  std::vector<UpgradeTerms> upgrades;
  std::vector<SmartLevel> smartLevels;
  Json smartSetup;
};
STANDIN_FIELDS(Catalogue, items, camos, addons, components, upgrades, smartLevels, smartSetup)

/// How well one of the server's fighters shoots.
struct BotAim {
  double hitChance = 0;
  double secondsBetweenShots = 0;
};
STANDIN_FIELDS(BotAim, hitChance, secondsBetweenShots)

/// The server's fighters of a location: a fighter of the rank at which the location opens aims at a person as
/// `rookie`, and one of `veteranRank` or above as `veteran`, so that bots of the rank of one who is new to the
/// location leave him room to learn. At each other those of the opening rank aim as `rookiesAmongThemselves`, again
/// hardening to `veteran`: that sets the points a newcomer has to beat.
struct BotSkill {
  int health = 0;
  int damage = 0;
  BotAim rookie;
  BotAim veteran;
  int veteranRank = 0;
  BotAim rookiesAmongThemselves;

  BotAim AimAt(int rank, int openingRank) const;
  BotAim AimAmongThemselves(int rank, int openingRank) const;
};
STANDIN_FIELDS(BotSkill, health, damage, rookie, veteran, veteranRank, rookiesAmongThemselves)

enum class Measure { kills, headshots, wins };
BOOST_DESCRIBE_ENUM(Measure, kills, headshots, wins)

/// What to reach within one battle, once a day.
struct LocationTask {
  std::string name;
  Measure measure = Measure::kills;
  int target = 0;
  Reward reward;
};
STANDIN_FIELDS(LocationTask, name, measure, target, reward)

struct Location {
  std::string name;
  std::string difficulty;
  int maxPlayer = 0;
  int maxPlayerGroup = 0;
  int minPlayerLevel = 0;
  int duration = 0;
  int spawnPoints = 0;
  BotSkill bots;
  LocationTask task;

  /// The lowest rank that may fight here; nobody is below the first.
  int OpeningRank() const { return std::max(1, minPlayerLevel); }
};
STANDIN_FIELDS(Location, name, difficulty, maxPlayer, maxPlayerGroup, minPlayerLevel, duration, spawnPoints, bots, task)

struct Price {
  int gold = 0;
  int crystals = 0;
  bool ads = false;
};
STANDIN_FIELDS(Price, gold, crystals, ads)

struct Offer {
  int id = 0;
  std::string name;
  Reward gives;
  Price price;
};
STANDIN_FIELDS(Offer, id, name, gives, price)

/// A reward for buying the offer named `offer` so many times.
struct Promotion {
  int id = 0;
  std::string name;
  std::string offer;
  int times = 0;
  Reward reward;
};
STANDIN_FIELDS(Promotion, id, name, offer, times, reward)

struct Shop {
  std::vector<Offer> gold;
  std::vector<Offer> crystals;
  std::vector<Offer> boosters;
  std::vector<Offer> avatars;
  std::vector<Promotion> promotions;
};
STANDIN_FIELDS(Shop, gold, crystals, boosters, avatars, promotions)

struct CalendarDay {
  Reward entryReward;
  Reward match3Reward;
  Reward win5Reward;
};
STANDIN_FIELDS(CalendarDay, entryReward, match3Reward, win5Reward)

struct Achievement {
  std::string name;
  std::vector<int> levels;
  int crystalsPerLevel = 0;
};
STANDIN_FIELDS(Achievement, name, levels, crystalsPerLevel)

struct TournamentRules {
  int crystalsCost = 0;
  int registrationSeconds = 0;
  int entrants = 0;
  int matchSize = 0;
  int tours = 0;
  std::string location;
  /// Crystals by place.
  std::vector<int> prizes;
};
STANDIN_FIELDS(TournamentRules, crystalsCost, registrationSeconds, entrants, matchSize, tours, location, prizes)

struct Rules {
  /// The reply of "model.config".
  Json config;
  std::vector<Reward> startingKit;
  int clanMaxSize = 0;
  int giftsPerDay = 0;
  int giftGold = 0;
  int videosPerDay = 0;
  int firstExpertRank = 0;
  int crystalsPerRank = 0;
  std::vector<int64_t> rankPoints;
  /// Named in English, as a phone names its language: a client's first start picks its chat region by that name.
  std::vector<std::string> regions;
  std::vector<std::string> freeAvatars;
  std::vector<std::string> emblems;
  std::vector<Location> locations;
  std::vector<CalendarDay> calendar;
  std::vector<Achievement> achievements;
  Json announcements;
  TournamentRules soloTournament;
  TournamentRules groupTournament;
};
STANDIN_FIELDS(Rules, config, startingKit, clanMaxSize, giftsPerDay, giftGold, videosPerDay, firstExpertRank,
               crystalsPerRank, rankPoints, regions, freeAvatars, emblems, locations, calendar, achievements,
               announcements, soloTournament, groupTournament)

/// A player whom the server plays itself.
struct Resident {
  std::string nickname;
  std::string avatar;
  std::string flag;
  int64_t repPoints = 0;
  bool online = false;
};
STANDIN_FIELDS(Resident, nickname, avatar, flag, repPoints, online)

enum class EntryMode { open, invites, closed };
BOOST_DESCRIBE_ENUM(EntryMode, open, invites, closed)

/// A clan or a group of residents, by nickname, the leader first.
struct ResidentBand {
  std::string name;
  std::string description;
  EntryMode entry = EntryMode::open;
  int minRank = 0;
  std::vector<std::string> members;
};
STANDIN_FIELDS(ResidentBand, name, description, entry, minRank, members)

/// A line of a region's public chat, written in the region's language.
struct ChatLine {
  std::string from;
  std::string text;
  /// One of the rules' regions, by name.
  std::string region = "English";
};
STANDIN_FIELDS(ChatLine, from, text, region)

struct Population {
  std::vector<Resident> residents;
  std::vector<ResidentBand> clans;
  std::vector<ResidentBand> groups;
  /// The nickname of the one who asks to be a new player's friend after his first win.
  std::string admirer;
  std::vector<ChatLine> publicChat;
  std::vector<std::string> chatAnswers;
  std::vector<std::string> botNames;
};
STANDIN_FIELDS(Population, residents, clans, groups, admirer, publicChat, chatAnswers, botNames)

struct World {
  Catalogue rifles;
  Catalogue armors;
  Shop shop;
  Rules rules;
  Population population;

  /// Throws `FormatError`, naming the file.
  static World Load(const Path& folder);

  int RankOf(int64_t repPoints) const;
  int Config(std::string_view name) const { return static_cast<int>(rules.config[name].AsInteger()); }
};

}  // namespace tarvil::standin
