#pragma once

#include "standin/model/world.h"

// Everything that survives a restart. Times are epoch seconds.

namespace tarvil::standin {

using Counts = std::map<std::string, int>;

/// The camouflage or addition on an item.
struct Fitting {
  std::string name;
  int battlesLeft = 0;
};
STANDIN_FIELDS(Fitting, name, battlesLeft)

struct OwnedItem {
  int id = 0;
  std::string name;
  Counts componentLevels;
  Fitting camo;
  Fitting addon;
  int smartLevel = 0;
  Json smartSetup;
};
STANDIN_FIELDS(OwnedItem, id, name, componentLevels, camo, addon, smartLevel, smartSetup)

struct Delivery {
  int id = 0;
  std::string item;
  std::string component;
  int level = 0;
  double readyAt = 0;
};
STANDIN_FIELDS(Delivery, id, item, component, level, readyAt)

/// What a player has of one kind, rifles or armour.
struct Locker {
  std::vector<OwnedItem> items;
  std::string active;
  std::vector<Delivery> deliveries;
  Counts camoStock;
  Counts addonStock;
};
STANDIN_FIELDS(Locker, items, active, deliveries, camoStock, addonStock)

struct Career {
  int64_t totalBattles = 0;
  int64_t winBattles = 0;
  int64_t kills = 0;
  int64_t killsBest = 0;
  int64_t headshots = 0;
  int64_t shots = 0;
  int64_t hits = 0;
  int64_t rpBest = 0;
  int64_t tasksLocation = 0;
  /// Daily tasks whose rewards were taken.
  int64_t tasksPersonal = 0;
  int64_t profileViewCount = 0;
  int64_t created = 0;
};
STANDIN_FIELDS(Career, totalBattles, winBattles, kills, killsBest, headshots, shots, hits, rpBest, tasksLocation,
               tasksPersonal, profileViewCount, created)

struct WeekScores {
  int64_t rp = 0;
  int64_t kills = 0;
  int64_t tournament = 0;
};
STANDIN_FIELDS(WeekScores, rp, kills, tournament)

struct PastBattle {
  int64_t startSec = 0;
  std::string location;
  std::string type;
  int kills = 0;
  int deaths = 0;
  int rp = 0;
  bool win = false;
};
STANDIN_FIELDS(PastBattle, startSec, location, type, kills, deaths, rp, win)

/// What starts afresh at midnight, UTC.
struct Today {
  /// Days since the epoch.
  int64_t date = 0;
  int calendarDay = 1;
  int battles = 0;
  int wins = 0;
  int chatMessages = 0;
  int gifts = 0;
  int videos = 0;
  std::vector<std::string> claimed;
  std::vector<std::string> locationsDone;
};
STANDIN_FIELDS(Today, date, calendarDay, battles, wins, chatMessages, gifts, videos, claimed, locationsDone)

struct PendingReward {
  int id = 0;
  std::string source;
  Reward reward;
  int position = 0;
  std::string giver;
};
STANDIN_FIELDS(PendingReward, id, source, reward, position, giver)

struct Friendship {
  std::string uuid;
  bool giftShipped = false;
  bool giftReceived = false;
  bool giftTaken = false;
};
STANDIN_FIELDS(Friendship, uuid, giftShipped, giftReceived, giftTaken)

/// A stay in a clan or a group; `left` is 0 while it lasts.
struct Stay {
  std::string name;
  int64_t entered = 0;
  int64_t left = 0;
};
STANDIN_FIELDS(Stay, name, entered, left)

struct Player {
  std::string uuid;
  std::string token;
  /// Sign-in method to the identity under it.
  std::map<std::string, std::string> identities;
  bool resident = false;
  bool shownOnline = true;

  /// Empty between the first sign-in and "user.create".
  std::string nickname;
  std::string gender;
  std::string avatar;
  std::string flag;
  int regionId = 1;
  /// The language the client shows: its code at sign-up, its English name once changed in the settings.
  std::string lang;
  Json settings;
  std::string tutorial;

  int64_t repPoints = 0;
  int64_t gold = 0;
  int64_t crystals = 0;
  Counts boosters;
  Counts insignias;
  std::vector<std::string> avatars;
  Locker rifles;
  Locker armors;
  std::vector<PendingReward> rewards;
  Counts purchases;
  int freeTickets = 1;

  Today today;
  Career career;
  WeekScores week;
  WeekScores lastWeek;
  std::vector<PastBattle> battles;
  Counts achievementProgress;
  Counts achievementsTaken;

  std::vector<Friendship> friends;
  /// Talk to the id of the last message read in it.
  Counts chatRead;
  std::vector<Stay> clanStays;
  std::vector<Stay> groupStays;

  bool IsCreated() const { return !nickname.empty(); }
  bool SpeaksRussian() const { return lang == "ru" || lang == "Russian"; }
};
STANDIN_FIELDS(Player, uuid, token, identities, resident, shownOnline, nickname, gender, avatar, flag, regionId,
               settings, tutorial, repPoints, gold, crystals, boosters, insignias, avatars, rifles, armors, rewards,
               purchases, freeTickets, today, career, week, lastWeek, battles, achievementProgress, achievementsTaken,
               friends, chatRead, clanStays, groupStays)

/// In the order of the wire's numbers.
enum class Role { member, leader, deputy };
BOOST_DESCRIBE_ENUM(Role, member, leader, deputy)

struct Member {
  std::string uuid;
  Role role = Role::member;
  int64_t totalScore = 0;
  int64_t weekScore = 0;
};
STANDIN_FIELDS(Member, uuid, role, totalScore, weekScore)

/// An invitation from the band, or a player's request to join it.
struct Invite {
  std::string uuid;
  bool fromBand = false;
};
STANDIN_FIELDS(Invite, uuid, fromBand)

enum class BandEvent { created, roleChanged, renamed, joined, left, kicked };
BOOST_DESCRIBE_ENUM(BandEvent, created, roleChanged, renamed, joined, left, kicked)

struct BandRecord {
  BandEvent event = BandEvent::created;
  std::string uuid;
  int64_t time = 0;
};
STANDIN_FIELDS(BandRecord, event, uuid, time)

/// A clan or a group.
struct Band {
  std::string uuid;
  std::string name;
  std::string emblem;
  std::string description;
  std::string announcement;
  std::string displayInsignia;
  EntryMode entry = EntryMode::open;
  int minRank = 0;
  std::vector<Member> members;
  std::vector<Invite> invites;
  std::vector<BandRecord> history;
  Counts insignias;
  WeekScores week;
  WeekScores lastWeek;
  int64_t totalScore = 0;

  const std::string& Leader() const;
  Json ShortRecord() const { return {{"uuid", uuid}, {"name", name}, {"emblem", emblem}}; }
};
STANDIN_FIELDS(Band, uuid, name, emblem, description, announcement, displayInsignia, entry, minRank, members, invites,
               history, insignias, week, lastWeek, totalScore)

struct FriendRequest {
  std::string author;
  std::string target;
  int64_t createdAt = 0;
};
STANDIN_FIELDS(FriendRequest, author, target, createdAt)

struct ChatMessage {
  int id = 0;
  std::string channel;
  /// The region, band or player that it went to; empty for every region.
  std::string audience;
  /// Empty for the server's own messages.
  std::string sender;
  std::string text;
  int64_t date = 0;
};
STANDIN_FIELDS(ChatMessage, id, channel, audience, sender, text, date)

using Bands = std::map<std::string, Band>;

struct State {
  int lastId = 0;
  /// Weeks since the first Monday of the epoch.
  int64_t week = 0;
  std::map<std::string, Player> players;
  Bands clans;
  Bands groups;
  std::vector<FriendRequest> friendRequests;
  std::vector<ChatMessage> chat;

  static State FromText(std::string_view text);
  std::string ToText() const;

  int NextId() { return ++lastId; }
  std::string NextUuid(std::string_view kind);
  /// Ignores case.
  Player* FindByNickname(const std::string& nickname);
};
STANDIN_FIELDS(State, lastId, week, players, clans, groups, friendRequests, chat)

/// The band that has this player as a member, or null.
Band* BandOf(Bands& bands, const std::string& playerUuid);

}  // namespace tarvil::standin
