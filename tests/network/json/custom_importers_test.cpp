/*
 * Pins down how loosely the server's JSON is read into records: which kinds are converted, which
 * misfits leave the default and which fail the whole message. Single fields are read and written
 * back, so the expected values are plain JSON. A second group of tests reads the same documents
 * once from a parsed tree and once directly from text, with three readers, and demands equal
 * results, notes and failures. The two records declared here exist only to bring each kind of
 * field together.
 */
#include "network/json/custom_importers.h"

#include <fmt/ranges.h>

#include "engine/base/text/culture.h"
#include "network/records/metagame/shop.h"
#include "network/records/social/chat.h"
#include "network/records/social/clans.h"
#include "support/log_capture.h"

namespace tarvil {
namespace {

struct Sample : Record {
  bool flag = false;
  // The default is not zero, so a value that was passed over can be told from one read as 0.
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

/// Every kind that holds others, around the kinds of `Sample`.
struct Shelf : Record {
  Ref<Sample> sample;
  List<Ref<PageRequest>> pages;
  List<int32_t> numbers;
  OrderedMap<int32_t, String> names;
  std::optional<PageRequest> maybePage;
};

}  // namespace

// The expected strings further down name the fields in this order.
TARVIL_RECORD(Sample, Record, flag, small, large, single, text, maybeFraction, maybeNumber, named, maybeNamed, unnamed,
              maybeUnnamed, nested)
TARVIL_RECORD(Shelf, Record, sample, pages, numbers, names, maybePage)

namespace {

std::string ReadBack(const std::string& field, const std::string& json) {
  // The unknown key comes first, so each case also proves that such a key is skipped without harm
  // to the field after it.
  return ToJson(FromJson<Sample>({{"unknownKey", 1}, {field, Json::Parse(json)}})).Get(field).Dump();
}

TEST(LooseJson, BridgesTheServersKindsInAnyLocale) {
  // Russian writes a decimal comma, so the cases with 1.5 would go wrong if numbers followed the
  // current culture.
  Culture::SetCurrent(Culture::Of("ru_RU.UTF-8"));
  // A flag is true for the number 1 but not for 2, and among texts "0" gives false while even
  // "false" gives true. A fraction or a number beyond 32 bits leaves an integer at its default 5.
  // An optional integer accepts the text "3", an optional fraction refuses "1.5". Enum names
  // ignore case and outer spaces, and a list of them combines: team alone is 2, "solo, team" is 3.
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
  // Falling back to a default is silent; none of these misfits may leave a log line.
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
  // The culture is shared, so it is put back for the tests that follow.
  Culture::SetCurrent(Culture());
}

TEST(LooseJson, OnlyATextThatIsNoNumberFailsTheMessage) {
  // The number 4000000000 merely leaves the default, but the same digits as text throw, as do an
  // empty text and one with trailing letters.
  for (const char* sent : {R"("12abc")", R"("")", R"("4000000000")"})
    EXPECT_THROW(ReadBack("small", sent), FormatError) << sent;

  const LogCapture log;
  // An unknown enum name is milder than a bad number: it reads as 0 and is logged as an error.
  EXPECT_EQ(ReadBack("named", R"("duel")"), "0");
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::EndsWith("BattleType - duel - True")));
}

TEST(LooseJson, DefaultsAndClientOnlyFieldsSurvive) {
  // Null does not overwrite a default of true.
  EXPECT_TRUE(FromJson<ChatMessageData>(Json::Parse(R"({"unread":null})")).unread);
  // The field is neither taken from the server's JSON nor written to it.
  EXPECT_FALSE(FromJson<ChatMessage>(Json::Parse(R"({"isRead":true})")).isRead);
  EXPECT_FALSE(ToJson(ChatMessage{}).Has("isRead"));
  EXPECT_EQ(ToJson(ChatGetHistoryParam{}).Dump(), R"({"peer":null,"limit":50,"fromMessageId":null})");
  // Fields of the base record are written before those of the derived one.
  EXPECT_EQ(ToJson(UserPagableParams{{.page = 1, .size = 2}, "u"}).Dump(), R"({"page":1,"size":2,"userUUID":"u"})");
}

/// Tells what it refuses and what it does not know, as the checks of documents do.
class NotingReader final : public ServerJsonReader {
 public:
  std::vector<std::string> notes;

 private:
  // Both overrides only note what they meet and return, so reading goes on and one run can gather
  // several notes.
  void OnMismatch(const Type& type, const Json& json) override {
    notes.push_back(fmt::format("{} cannot hold {}", type.name, json.Dump()));
  }
  void OnUnknownKey(const Type& type, const JsonMember& entry) override {
    notes.push_back(fmt::format("{} has no {} = {}", type.name, entry.key, entry.value.Dump()));
  }
};

/// What a reader makes of a document, read from its tree or from its text: the record written back and what the
/// reader noted, or the failure.
template <class Reader>
std::string Outcome(const std::string& document, bool fromText) {
  Shelf shelf;
  Reader reader;
  JsonTape tape;
  try {
    if (fromText) {
      reader.Read(ViewOf(shelf), tape.Read(document));
    } else {
      reader.Read(ViewOf(shelf), Json::Parse(document));
    }
  } catch (const std::exception& error) {
    // The exception's type is part of the result, so both ways of reading must fail in the same
    // manner and not just with the same words.
    return fmt::format("{} failed: {}", typeid(error).name(), error.what());
  }
  std::string outcome = ToJson(shelf).Dump();
  // Only this reader has notes; the compile-time check keeps the line out for the other two.
  if constexpr (std::is_same_v<Reader, NotingReader>) outcome += fmt::format(" {}", fmt::join(reader.notes, "; "));
  return outcome;
}

TEST(LooseJson, AReadTextGivesTheRecordsOfItsTree) {
  // Each entry is the content of one sample and is wrapped as the shelf's "sample" below. Their
  // order matters, because the last checks pick documents by index.
  const std::string values[] = {
      R"({"flag":"0","small":" -7 ","large":"5000000000","single":1.5,"text":-42,"maybeFraction":"1.5"})",
      R"({"flag":1,"small":2.5,"text":true,"maybeNumber":"3","named":"solo, team","maybeNamed":"private"})",
      R"({"unnamed":"Crystals","maybeUnnamed":1,"nested":{"page":2,"size":"3"},"text":0.30000000000000004})",
      R"({"small":{},"text":[],"nested":3,"named":[1],"flag":null,"unknown":{"deep":[1,{"x":2}]}})",
      R"({"nested":{"page":[],"size":{"a":1},"extra":"x"},"maybeNumber":null,"maybeFraction":[]})",
      R"({"small":"12abc"})",
      R"({"large":"", "text":"a\"b\u00e9"})",
      // The kinds that are read where they lie, at the edges of their ranges, and just past them.
      R"({"flag":true,"small":2147483647,"large":-9223372036854775808,"text":"plain","maybeNumber":-2147483648})",
      R"({"flag":0,"small":2147483648,"large":9223372036854775808,"text":"","maybeNumber":2147483648})",
      R"({"flag":2,"small":-2147483649,"maybeNumber":true,"maybeFraction":3,"single":7,"text":false})",
  };
  std::vector<std::string> documents;
  // Documents 0 to 9 are the wrapped samples, so the index std::size(values) is the first of the
  // whole shelves added next.
  for (const std::string& sample : values) documents.push_back(R"({"sample":)" + sample + "}");
  for (const char* document : {
           R"({"pages":[{"page":1},null,{"size":"2"},7,[]],"numbers":[1,"2",null,true,3.5],"names":{"1":"a","2":3}})",
           R"({"pages":{},"numbers":"1","names":[],"maybePage":{"page":4}})",
           R"({"names":{"one":"a","-3":"b","":"c"},"maybePage":7,"sample":[]})",
           R"({"numbers":[[1]],"pages":[{"page":{"deeper":1}}],"names":{"5":{"x":1}}})",
           R"({"sample":{"nested":null},"pages":null,"numbers":null,"names":null,"maybePage":null})",
           R"({"sample":"text","pages":"text","numbers":{},"names":"text"})",
           "[]",
           R"({})",
       }) {
    documents.emplace_back(document);
  }
  for (const std::string& document : documents) {
    // The strict reader may fail where the loose ones go on; what counts is that text and tree
    // lead to the same outcome.
    EXPECT_EQ(Outcome<NotingReader>(document, true), Outcome<NotingReader>(document, false)) << document;
    EXPECT_EQ(Outcome<ServerJsonReader>(document, true), Outcome<ServerJsonReader>(document, false)) << document;
    EXPECT_EQ(Outcome<JsonReader>(document, true), Outcome<JsonReader>(document, false)) << document;
  }
  // The table reads what it means to: a loose field, a list read past its misfits, a map by number.
  EXPECT_THAT(Outcome<ServerJsonReader>(documents[0], true), testing::HasSubstr(R"("small":-7,"large":5000000000)"));
  // Misfits keep their place in a list: 7 and [] become null pages, and null, true and 3.5 become
  // 0 among the numbers. The text "2" is read as 2, and the number 3 in the map becomes the text
  // "3".
  EXPECT_THAT(
      Outcome<ServerJsonReader>(documents[std::size(values)], true),
      testing::HasSubstr(
          R"("pages":[{"page":1,"size":0},null,{"page":0,"size":2},null,null],"numbers":[1,2,0,0,0],"names":{"1":"a","2":"3"})"));
  EXPECT_THAT(Outcome<ServerJsonReader>(documents[5], true), testing::HasSubstr("Input string was not in a correct"));
  // The largest and smallest values that fit their fields must come through unchanged, not fall
  // back to a default.
  EXPECT_THAT(Outcome<ServerJsonReader>(documents[7], true),
              testing::HasSubstr(R"("flag":true,"small":2147483647,"large":-9223372036854775808,"single":0.0,)"
                                 R"("text":"plain","maybeFraction":null,"maybeNumber":-2147483648)"));
  EXPECT_THAT(Outcome<NotingReader>(documents[3], true),
              testing::HasSubstr(R"(has no unknown = {"deep":[1,{"x":2}]})"));
  // The strict reader throws on this document; a compiler's decorated type name still contains the
  // plain one searched for here.
  EXPECT_THAT(Outcome<JsonReader>(documents[3], true), testing::HasSubstr("DocumentError"));
}

}  // namespace

}  // namespace tarvil
