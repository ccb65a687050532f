/*
 * Checks the Json value alone: a parse followed by Dump must give the same text, literals must
 * build the expected tree, and malformed text must throw FormatError without harming the next
 * parse.
 */
#include "engine/base/json.h"

#include <gtest/gtest.h>

#include "engine/base/errors.h"

namespace tarvil {
namespace {

TEST(Json, KeepsOrderKindsAndTextThroughAParse) {
  constexpr std::string_view kText = R"({"z":1,"a":[1.0,-2.5,true,null,{}],"текст":"a\"b\\\n\u0001"})";
  const Json json = Json::Parse(kText);
  // Kinds follow the spelling: 1 is an integer, 1.0 is not, and Dump has to keep them apart.
  EXPECT_TRUE(json["z"].IsInteger());
  EXPECT_FALSE(json["a"].Items()[0].IsInteger());
  EXPECT_TRUE(json["missing"]["deeper"].IsNull());
  EXPECT_EQ(json.Dump(), kText);
}

TEST(Json, IsBuiltFromLiterals) {
  Json json = {{"volume", 0.3f}, {"absent", String()}, {"tags", Json::Array{1, "two"}}};
  json["clan"]["id"] = 7;
  // A lone pair in double braces becomes an object with one member, not an array of two texts.
  json["one"] = {{"key", "value"}};
  EXPECT_EQ(json.Dump(), R"({"volume":0.3,"absent":null,"tags":[1,"two"],"clan":{"id":7},"one":{"key":"value"}})");
}

TEST(Json, RefusesWhatIsNotJson) {
  // Balanced brackets one level past the limit, so that depth is the sole reason to refuse.
  const std::string tooDeep = std::string(Json::kMaxDepth + 1, '[') + std::string(Json::kMaxDepth + 1, ']');
  for (const std::string& text :
       {std::string(), std::string("{"), std::string("{} x"), std::string("\"\xff\""), tooDeep}) {
    EXPECT_THROW(Json::Parse(text), FormatError) << text;
    // A refused text leaves nothing behind for the next parse on the thread.
    EXPECT_EQ(Json::Parse(R"({"after":[1,{"k":2}]})").Dump(), R"({"after":[1,{"k":2}]})") << text;
  }
}

}  // namespace
}  // namespace tarvil
