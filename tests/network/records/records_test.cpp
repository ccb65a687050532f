/*
 * Reads small JSON texts through the real importer and checks what the resulting records do:
 * countdowns, summed upgrades, lookups, comparers and merging. Most tests build a record with
 * Read, call its methods and compare several fields at once as tuples. Merging is covered both by
 * a record's own Update and by the ClassUtils functions that copy between different types. The
 * countdown test freezes the shared WallClock, so it resets it at its end to keep the frozen time
 * out of later tests.
 */
#include "network/json/custom_importers.h"
#include "network/records/battle/history.h"
#include "network/records/class_utils.h"
#include "network/records/items/inventory.h"
#include "network/records/items/smart_modules.h"
#include "network/records/metagame/ratings.h"
#include "network/records/metagame/tournaments.h"
#include "network/records/social/groups.h"
#include "support/log_capture.h"

namespace tarvil {
namespace {

template <class T>
Ref<T> Read(std::string_view json) {
  return FromJson<Ref<T>>(Json::Parse(json));
}

TEST(Records, CountdownsRunFromTheirArrivalAndPastZero) {
  WallClock::Freeze(DateTime::FromUnixSeconds(1000));
  const auto time = Read<TimeData>(R"({"via":10})");
  const auto delivery = Read<UserRifleComponentDeliveryData>(R"({"deliverVia":60})");
  // After 3.6 seconds 6.4 of the 10 are left, which must read as 6. After 90 seconds in all the
  // same records give 10 - 90 = -80 and 60 - 90 = -30, so a countdown is not held at zero.
  WallClock::Advance(TimeSpan::FromSeconds(3.6));
  EXPECT_EQ(time->GetActualVia(), 6);
  WallClock::Advance(TimeSpan::FromSeconds(86.4));
  EXPECT_EQ(time->GetActualVia(), -80);
  EXPECT_EQ(delivery->GetDeliverViaClient(), -30);
  // OfVia counts from the moment of the call, so the 90 seconds already gone do not reduce the 7.
  EXPECT_EQ(TimeData::OfVia(7)->GetActualVia(), 7);
  EXPECT_FALSE(TimeData::OfVia(std::nullopt));
  WallClock::Reset();
}

TEST(Records, OwnedItemsSumTheirUpgradesAndSkipIncompleteOnes) {
  // Only the first and the last of the five components have an upgrade with a value, so health is
  // 100 + 5 - 1 = 104, scan 10 + 2 = 12 and search 20 + 3 = 23. Battery and camo are not in the
  // armor and start from 0. The level sum needs no value, so it takes in the fourth component too:
  // 2 + 1 + 4 = 7.
  const auto armor = Read<UserArmorData>(R"({"armor":{"name":"scout","health":100,"scan":10,"search":20},"components":[
      {"upgrade":{"level":2,"value":{"health":5,"batterySec":1,"scanMillis":2,"searchMillis":3,"camoMillis":4}}},
      {}, null, {"upgrade":{"level":1}}, {"upgrade":{"level":4,"value":{"health":-1}}}]})");
  const auto sum = armor->CalculateValuesWithComponents();
  EXPECT_EQ(std::tuple(sum->health, sum->battery, sum->scan, sum->search, sum->camo), std::tuple(104, 1, 12, 23, 4));
  // The sum is a new record that holds stats alone; the armor it came from keeps its health of
  // 100.
  EXPECT_TRUE(sum->name.IsNull());
  EXPECT_EQ(armor->armor->health, 100);
  EXPECT_EQ(armor->GetComponentsLevel(), 7);

  const auto rifle = Read<UserRifleData>(R"({"rifle":{"damage":50,"rateOfFire":1.5,"startZoom":2}})");
  // With no components there is nothing to add, and the rifle's own record comes back instead of a
  // copy.
  EXPECT_EQ(rifle->CalculateValuesWithComponents(), rifle->rifle);
  rifle->components.Add(Read<UserRifleComponentData>(R"({"upgrade":{"value":{"damage":5,"rateOfFire":0.25}}})"));
  const auto upgraded = rifle->CalculateValuesWithComponents();
  // With one component a new record is made: 50 + 5 = 55 and 1.5 + 0.25 = 1.75. The startZoom of 2
  // is not carried over.
  EXPECT_EQ(std::tuple(upgraded->damage, upgraded->rateOfFire, upgraded->startZoom), std::tuple(55, 1.75f, 0));
  rifle->rifle = nullptr;
  EXPECT_FALSE(rifle->CalculateValuesWithComponents());
}

TEST(Records, AStepCountsOnceForEachStatThatItRaises) {
  // The size of a raise does not matter: 300 scanMillis add 1 to scan, and 0.1 adds a whole 1 to
  // rateOfFire. A lowered stat is left alone, so health stays 2 despite the -5.
  const auto armor = ArmorComponentLevel{.health = 2} + ArmorComponentValueData{.health = -5, .scanMillis = 300};
  EXPECT_EQ(ToJson(armor).Dump(), R"({"health":2,"battery":0,"scan":1,"search":0,"camo":0})");
  const auto rifle = RifleComponentLevel{} + RifleComponentUpgradeValueData{.ammo = 3, .rateOfFire = 0.1f};
  EXPECT_EQ(std::tuple(rifle.damage, rifle.ammo, rifle.rateOfFire), std::tuple(0, 1, 1.0f));
}

TEST(Records, SliderMarksAreOnTheMainStatsOnly) {
  std::vector<std::string> marked;
  for (const Member* member : TypeOf<RifleData>().Members()) {
    if (member->Find<InventorySliderAttribute>()) marked.push_back(member->name);
  }
  // ElementsAre checks the order as well, so moving one of these fields in the reflected list
  // fails here too.
  EXPECT_THAT(marked, testing::ElementsAre("zoom", "damage", "accuracy", "ammo", "rateOfFire"));
}

TEST(Records, QueriesCopeWithMissingParts) {
  // The first participant has no user and must be passed over to reach the second.
  const auto group = Read<GroupInfoData>(R"({"participants":[{}, {"user":{"uuid":"a"}}]})");
  EXPECT_TRUE(group->InMemberInGroup("a"));
  EXPECT_FALSE(group->InMemberInGroup(nullptr));
  // The group has no leader, and a null id matches that absence while an empty one does not.
  EXPECT_TRUE(group->IsLeaderGroup(nullptr));
  EXPECT_FALSE(group->IsLeaderGroup(""));

  const auto smart = Read<RifleSmartModel>(R"({"smartLevelList":[null, {"id":1,"level":2}, {"id":2,"level":2}]})");
  // Two entries have level 2 and the first wins; the null entry before them is skipped.
  EXPECT_EQ(smart->GetSmartByLevel(2)->id, 1);
  EXPECT_FALSE(smart->GetSmartByLevel(3));
}

TEST(Records, ComparersLookAtTheirFieldsOnly) {
  const Ref<SoloTopRatingData> row = SoloTopRatingData{.position = 1, .rankIndex = 2, .kills = 3};
  const Ref<SoloTopRatingData> moreKills = SoloTopRatingData{.position = 1, .rankIndex = 2, .kills = 4};
  EXPECT_TRUE(SoloTopRatingDataComparer::Equals(row, moreKills));
  // Rows that compare equal must also hash equally, or a hashed set would hold both.
  EXPECT_EQ(SoloTopRatingDataComparer::GetHashCode(row), SoloTopRatingDataComparer::GetHashCode(moreKills));
  EXPECT_FALSE(SoloTopRatingDataComparer::Equals(row, nullptr));

  const Ref<UserBattleHistoryData> win = UserBattleHistoryData{.rp = 2, .win = true};
  EXPECT_FALSE(UserBattleHistoryDataComparer::Equals(win, UserBattleHistoryData{.rp = 2}));
  // Pins the hash formula: 2 * 397 = 794, and the win adds the lowest bit, which gives 795.
  EXPECT_EQ(UserBattleHistoryDataComparer::GetHashCode(win), (2 * 397) ^ 1);
}

TEST(RecordMerge, PresenceDecidesNotValue) {
  const auto clan =
      Read<ClanData>(R"({"name":"Owls","emblem":"e","entryType":2,"minRank":3,"maxMemberCount":9,"weekScore":5})");
  // An empty text and a zero are still given values, so they overwrite. The fields left out here,
  // name, minRank and maxMemberCount, stay as they were.
  clan->Update({.emblem = "", .entryType = ClanEntryType::open, .weekScore = 0});
  EXPECT_EQ(std::tuple(clan->name, clan->emblem, clan->entryType, clan->minRank, clan->maxMemberCount, clan->weekScore),
            std::tuple(String("Owls"), String(""), ClanEntryType::open, 3, 9, int64_t{0}));

  const auto installed =
      Read<UserRifleCamoInstalledData>(R"({"camo":{"name":"old"},"remainCount":4,"consumable":true})");
  const auto update = Read<UserRifleCamoInstalledUpdateData>(R"({"camo":{"name":"new"},"camoName":"new"})");
  ClassUtils::UpdateFieldsIfNotNull(installed, update);
  EXPECT_EQ(installed->camo, update->camo);
  // The update's JSON has no remainCount, yet the 4 is overwritten: a plain number is never null,
  // so its default of 0 is copied.
  EXPECT_EQ(installed->remainCount, 0);
  EXPECT_TRUE(installed->consumable);
  // The merge shares the camo record with the update, whereas a deep copy gets a camo of its own.
  EXPECT_NE(ClassUtils::DeepCopy(installed)->camo, installed->camo);

  // This copy has no null check, so an empty update clears the members that the merge above would
  // have kept.
  ClassUtils::DuckCopyShallow(installed, UserRifleCamoInstalledUpdateData{});
  EXPECT_FALSE(installed->camo || installed->consumable);
}

TEST(RecordMerge, AMemberOfAnotherTypeIsLoggedAndTheRestAreCopied) {
  const LogCapture log;
  GroupTournamentTourData tour;
  ClassUtils::UpdateFieldsIfNotNull(tour,
                                    Read<GroupTournamentTourUpdateData>(R"({"matches":[],"finishDate":{"via":1}})"));
  // The two types disagree about matches, so that member stays null and costs one error line
  // naming the type and the member. The finishDate is copied all the same.
  EXPECT_TRUE(tour.matches.IsNull());
  EXPECT_TRUE(tour.finishDate);
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::EndsWith("GroupTournamentTourData - matches")));
}

}  // namespace

}  // namespace tarvil
