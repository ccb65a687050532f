#include "network/json/custom_importers.h"

#include "engine/base/text/culture.h"
#include "network/records/metagame/shop.h"
#include "network/records/social/chat.h"
#include "network/records/social/clans.h"
#include "support/log_capture.h"

namespace tarvil {
namespace {

struct Sample : Record {
  bool flag = false;
  int32_t small = 5;
  int64_t large = 0;
  float single = 0;
  String text;
  std::optional<double> maybeFraction;
  std::optional<int32_t> maybeNumber;
  BattleType named{};
  std::optional<ClanRoleType> maybeNamed;
  ShopSendParamType unnamed{};
  std::optional<ShopSendParamType> maybeUnnamed;
  Ref<PageRequest> nested;
};

}  // namespace

TARVIL_RECORD(Sample, Record, flag, small, large, single, text, maybeFraction, maybeNumber, named, maybeNamed, unnamed,
              maybeUnnamed, nested)

namespace {

std::string ReadBack(const std::string& field, const std::string& json) {
  return ToJson(FromJson<Sample>({{"unknownKey", 1}, {field, Json::Parse(json)}})).Get(field).Dump();
}

TEST(LooseJson, BridgesTheServersKindsInAnyLocale) {
  Culture::SetCurrent(Culture::Of("ru_RU.UTF-8"));
  const struct {
    const char *field, *sent, *read;
  } cases[] = {
      {"flag", R"("0")", "false"},
      {"flag", R"("false")", "true"},
      {"flag", R"("")", "true"},
      {"flag", "1", "true"},
      {"flag", "2", "false"},
      {"small", R"(" -7 ")", "-7"},
      {"small", "null", "5"},
      {"small", "{}", "5"},
      {"small", "2.5", "5"},
      {"small", "4000000000", "5"},
      {"large", R"("5000000000")", "5000000000"},
      {"single", R"("1.5")", "1.5"},
      {"text", "-42", R"("-42")"},
      {"text", "true", R"("True")"},
      {"text", "1.5", R"("1.5")"},
      {"text", "0.30000000000000004", R"("0.3")"},
      {"text", "[]", "null"},
      {"maybeFraction", R"("1.5")", "null"},
      {"maybeFraction", "1.5", "1.5"},
      {"maybeNumber", R"("3")", "3"},
      {"named", R"(" TEAM ")", "2"},
      {"named", R"("4")", "4"},
      {"named", R"("solo, team")", "3"},
      {"named", "6", "6"},
      {"maybeNamed", R"("private")", "0"},
      {"unnamed", R"("Crystals")", "0"},
      {"unnamed", "1", "1"},
      {"maybeUnnamed", R"("Gold")", "null"},
      {"nested", "3", "null"},
  };
  const LogCapture log;
  for (const auto& [field, sent, read] : cases) EXPECT_EQ(ReadBack(field, sent), read) << field << " = " << sent;
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
  Culture::SetCurrent(Culture());
}

TEST(LooseJson, OnlyATextThatIsNoNumberFailsTheMessage) {
  for (const char* sent : {R"("12abc")", R"("")", R"("4000000000")"})
    EXPECT_THROW(ReadBack("small", sent), FormatError) << sent;

  const LogCapture log;
  EXPECT_EQ(ReadBack("named", R"("duel")"), "0");
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::EndsWith("BattleType - duel - True")));
}

TEST(LooseJson, DefaultsAndClientOnlyFieldsSurvive) {
  EXPECT_TRUE(FromJson<ChatMessageData>(Json::Parse(R"({"unread":null})")).unread);
  EXPECT_FALSE(FromJson<ChatMessage>(Json::Parse(R"({"isRead":true})")).isRead);
  EXPECT_FALSE(ToJson(ChatMessage{}).Has("isRead"));
  EXPECT_EQ(ToJson(ChatGetHistoryParam{}).Dump(), R"({"peer":null,"limit":50,"fromMessageId":null})");
  EXPECT_EQ(ToJson(UserPagableParams{{.page = 1, .size = 2}, "u"}).Dump(), R"({"page":1,"size":2,"userUUID":"u"})");
}

}  // namespace

}  // namespace tarvil
