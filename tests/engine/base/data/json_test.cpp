/*
 * Holds three ways of reading JSON to the same results. Json::Parse builds a tree of values,
 * Json::Outline gives the kind of a text and one text member, and JsonTape::Read gives nodes that
 * answer as the tree does. The tree is the yardstick: outlines and tape nodes are compared with
 * what Parse makes of the same text, and Dump shows order, kinds and escapes at once. Texts that
 * are not JSON end in a FormatError.
 */
#include "engine/base/data/json.h"

#include <gtest/gtest.h>

#include "engine/base/core/errors.h"
#include "engine/base/data/json_tape.h"

namespace tarvil {
namespace {

TEST(Json, KeepsOrderKindsAndTextThroughAParse) {
  // Already in the form Dump writes, with no spaces, Cyrillic left as it is and short escapes
  // where they exist, so the round trip can be checked by comparing texts.
  constexpr std::string_view kText = R"({"z":1,"a":[1.0,-2.5,true,null,{}],"текст":"a\"b\\\n\u0001"})";
  const Json json = Json::Parse(kText);
  EXPECT_TRUE(json["z"].IsInteger());
  // The fraction in 1.0 decides its kind: read as the integer 1, it would be written back without
  // the ".0".
  EXPECT_FALSE(json["a"].Items()[0].IsInteger());
  // A missing key gives null, and a lookup in null gives null again, so chains need no checks
  // between steps.
  EXPECT_TRUE(json["missing"]["deeper"].IsNull());
  EXPECT_EQ(json.Dump(), kText);
}

TEST(Json, IsBuiltFromLiterals) {
  // A float is written with its own shortest digits: 0.3f gives 0.3, not the 0.30000001192092896
  // it becomes as a double.
  Json json = {{"volume", 0.3f}, {"absent", String()}, {"tags", Json::Array{1, "two"}}};
  // Writing through a missing key makes the object on the way and appends it after the existing
  // members.
  json["clan"]["id"] = 7;
  json["one"] = {{"key", "value"}};
  EXPECT_EQ(json.Dump(), R"({"volume":0.3,"absent":null,"tags":[1,"two"],"clan":{"id":7},"one":{"key":"value"}})");
}

TEST(Json, RefusesWhatIsNotJson) {
  // The brackets match, so nothing but the depth, one level past the limit, is wrong with this
  // text.
  const std::string tooDeep = std::string(Json::kMaxDepth + 1, '[') + std::string(Json::kMaxDepth + 1, ']');
  for (const std::string& text :
       {std::string(), std::string("{"), std::string("{} x"), std::string("\"\xff\""), tooDeep}) {
    EXPECT_THROW(Json::Parse(text), FormatError) << text;
    std::string member = "left";
    EXPECT_THROW(Json::Outline(text, "type", member), FormatError) << text;
    JsonTape tape;
    EXPECT_THROW(tape.Read(text), FormatError) << text;
    // A refused text leaves nothing behind for the next parse on the thread.
    EXPECT_EQ(Json::Parse(R"({"after":[1,{"k":2}]})").Dump(), R"({"after":[1,{"k":2}]})") << text;
    EXPECT_EQ(tape.Read(R"({"after":[1,{"k":2}]})").Dump(), R"({"after":[1,{"k":2}]})") << text;
  }
}

TEST(Json, OutlinesTheKindAndOneTextMemberAsAParseWould) {
  struct Case {
    std::string_view text;
    Json::Kind kind;
    std::string_view member;
  };
  // Just a "type" of the outermost object counts, wherever it stands; the first of two wins,
  // escapes are decoded, and a value that is not text gives an empty member.
  for (const auto& [text, kind, member] : std::initializer_list<Case>{
           {R"({"type":"event","name":"x","data":{"type":"inner"}})", Json::Kind::Object, "event"},
           {R"({"data":{"type":"inner"},"list":[{"type":"deep"}],"type":"result"})", Json::Kind::Object, "result"},
           {R"({"type":"first","type":"second"})", Json::Kind::Object, "first"},
           {R"({"type":"a\"b\u00e9"})", Json::Kind::Object, "a\"b\u00e9"},
           {R"({"type":3})", Json::Kind::Object, ""},
           {R"({"type":{"type":"inner"}})", Json::Kind::Object, ""},
           {R"({"name":"x"})", Json::Kind::Object, ""},
           {R"(["type","event"])", Json::Kind::Array, ""},
           {R"("type")", Json::Kind::Text, ""},
           {"7", Json::Kind::Integer, ""},
       }) {
    // Filled beforehand to show that a text without the member clears the old value.
    std::string found = "left from before";
    EXPECT_EQ(Json::Outline(text, "type", found), kind) << text;
    EXPECT_EQ(found, Json::Parse(text).Get("type").TextOr("")) << text;
    EXPECT_EQ(found, member) << text;
  }
}

TEST(Json, ATapeReadsWhatAParseBuildsAndWritesItAlike) {
  // One tape for all, so that each text is read in the memory of the one before.
  JsonTape tape;
  for (const std::string_view text : {
           R"({"z":1,"a":[1.0,-2.5,true,null,{}],"текст":"a\"b\\\n\u0001"})",
           R"( { "spaced" : [ 1 , 2 ] , "empty" : "" , "list" : [ ] } )",
           R"({"escaped\u0041key":"\/\u00e9\ud83d\ude00","plain":"Zoë"})",
           R"({"big":18446744073709551615,"small":-9223372036854775808,"e":1e2,"f":0.30000000000000004})",
           R"({"dup":1,"dup":2,"deep":{"a":{"b":[[],[{"c":null}]]}}})",
           R"([1,"two",[3]])",
           R"("only a text")",
           "-0",
           "false",
       }) {
    const Json built = Json::Parse(text);
    const JsonNode read = tape.Read(text);
    EXPECT_EQ(read.ToJson(), built) << text;
    EXPECT_EQ(read.Dump(), built.Dump()) << text;
    EXPECT_EQ(read.GetKind(), built.GetKind()) << text;
  }
}

TEST(Json, ATapesNodesAnswerAsTheValuesDo) {
  JsonTape tape;
  // The repeated "name" is deliberate: Get answers with the first, while ForEachMember visits
  // both.
  const JsonNode frame = tape.Read(R"({"name":"a\"b","n":7,"x":1.5,"list":[true,"t"],"name":"second"})");
  EXPECT_EQ(frame.Get("name").AsText(), "a\"b");
  EXPECT_EQ(frame.Get("n").AsInteger(), 7);
  EXPECT_EQ(frame.Get("n").AsNumber(), 7.0);
  EXPECT_EQ(frame.Get("x").AsNumber(), 1.5);
  EXPECT_TRUE(frame.Get("missing").IsNull());
  // Looking inside a number gives null, but asking a value for the wrong kind throws. An integer
  // may be read as a number, not 1.5 as an integer.
  EXPECT_TRUE(frame.Get("n").Get("inside").IsNull());
  EXPECT_THROW(frame.Get("x").AsInteger(), FormatError);
  EXPECT_THROW(frame.Get("n").AsText(), FormatError);
  EXPECT_THROW(frame.Get("list").AsBool(), FormatError);
  std::vector<std::string> items;
  frame.Get("list").ForEachItem([&](const JsonNode& item) { items.push_back(item.Dump()); });
  EXPECT_EQ(items, (std::vector<std::string>{"true", R"("t")"}));
  std::vector<std::string> keys;
  frame.ForEachMember([&](std::string_view key, const JsonNode&) { keys.emplace_back(key); });
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "n", "x", "list", "name"}));
}

}  // namespace
}  // namespace tarvil
