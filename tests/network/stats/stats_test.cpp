/*
 * Checks how a JSON list of named stats becomes a StatsCollection, how that is queried by typed
 * key or by plain name, and how it is updated and written back. Stats known to TypedClientStats
 * are converted to their type on reading, while others stay JSON until somebody asks. StatsUtils
 * is tested apart, as it searches a plain list of Stat.
 */
#include "network/json/custom_importers.h"
#include "network/records/player/account.h"
#include "network/stats/stats_utils.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil {
namespace {

using Known = TypedClientStats;

TEST(Stats, KnownOnesAreConvertedAndTheRestKeptAsJson) {
  const auto account = FromJson<Ref<AccountInfo>>(Json::Parse(R"({"stats":[
      {"stat":"money","value":"250"}, {"stat":"crystals","value":5000000000}, {"stat":"isBot","value":1},
      {"stat":"rank","value":"first"}, {"stat":"rank","value":"second"}, {"stat":"maxHP","value":90},
      {"stat":"rp","value":{}}, {"stat":"hint"}, {"stat":"bonuses","value":{"list":[{"bonus":"hint","remainCount":"2"}]}},
      {"stat":"statistics.wins","value":7}, {"stat":"motto","value":"aim"}, {"stat":"optics","value":true},
      {"stat":"clan","value":null}, {"stat":"flag","value":null}]})"));
  const StatsCollection& stats = *account->stats;

  EXPECT_EQ(stats.Get(Known::money), 250);
  // The key's type counts as well as its name: money is not held as an int32_t, so this key gets
  // the fallback, while GetInt converts.
  EXPECT_EQ(stats.Get(TypedStat<int32_t>("money"), -1), -1);
  EXPECT_EQ(stats.GetInt("money"), 250);
  // 5000000000 is above 2147483647, the most that 32 bits hold, and gives no value instead of a
  // cut-off one.
  EXPECT_EQ(stats.GetInt("crystals"), std::nullopt);
  EXPECT_EQ(stats.GetString("isBot"), "True");
  // When a name is repeated, the last entry wins.
  EXPECT_EQ(stats.Get(Known::rank), "second");
  EXPECT_EQ(stats.Get(Known::maxHp), 90);
  // An object in place of a number leaves the stat without a value, so the fallback is returned.
  // Text that is no number throws instead, as the last check of this test shows.
  EXPECT_EQ(stats.Get(Known::rp, -1), -1);
  EXPECT_TRUE(stats.GetString("hint").IsNull());
  // Both are null in the JSON, but this one was kept as JSON and prints as such, while flag gives
  // a null string.
  EXPECT_EQ(stats.GetString("clan"), "null");
  EXPECT_TRUE(stats.GetString("flag").IsNull());
  EXPECT_EQ(stats.Get(Known::bonuses)->list[0]->remainCount, 2);
  EXPECT_EQ(stats.GetInt("statistics.wins"), 7);
  // The quotes stay because an unknown stat's text is its JSON.
  EXPECT_EQ(stats.GetString("motto"), "\"aim\"");
  EXPECT_EQ(stats.GetBool("optics"), true);
  EXPECT_EQ(stats.GetBool("statistics.wins"), std::nullopt);

  EXPECT_TRUE(AccountInfo::CheckIsValid(account));
  EXPECT_FALSE(AccountInfo::CheckIsValid(AccountInfo{}));
  EXPECT_THROW(FromJson<List<Stat>>(Json::Parse(R"([{"stat":"money","value":"much"}])")), FormatError);
}

TEST(Stats, AnUpdateReplacesByNameAndSurvivesTheWire) {
  StatsCollection stats;
  stats.UpdateState(Known::money, 1);
  stats.UpdateState(Known::hint, 4);
  const Ref<StatsCollection> change = StatsCollection();
  change->UpdateState(Known::money, 2);
  stats.UpdateStates(change);

  const Json written = ToJson(stats);
  // The replaced money keeps its place at the front, and hint, which the change does not name,
  // keeps its 4.
  EXPECT_EQ(written.Dump(), R"([{"stat":"money","value":2},{"stat":"hint","value":4}])");
  EXPECT_EQ(FromJson<StatsCollection>(written).Get(Known::hint), 4);
}

TEST(Stats, ARawListIsSearchedForTheFirstEntryThatFits) {
  const auto stats = FromJson<List<Stat>>(Json::Parse(R"([{"stat":"rp"}, {"stat":"rp","value":3}, {"stat":"hint"}])"));
  int32_t number = 0;
  // The first rp has no value, which a plain number cannot take, so the search goes on to the
  // second.
  EXPECT_TRUE(StatsUtils::TryGetStatValueByName(stats, Known::rp, number));
  EXPECT_EQ(number, 3);
  EXPECT_FALSE(StatsUtils::TryGetStatValueByName(stats, Known::currentHp, number));

  std::optional<int32_t> hint = 1;
  // An optional can take a missing value, so here such an entry does fit and the 1 is overwritten
  // with nothing.
  EXPECT_TRUE(StatsUtils::TryGetStatValueByName(stats, Known::hint, hint));
  EXPECT_EQ(hint, std::nullopt);
}

}  // namespace

}  // namespace tarvil
