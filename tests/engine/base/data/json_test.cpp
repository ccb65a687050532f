#include "engine/base/data/json.h"

#include <gtest/gtest.h>

#include "engine/base/core/errors.h"

namespace tarvil {
namespace {

TEST(Json, KeepsOrderKindsAndTextThroughAParse) {
  constexpr std::string_view kText = R"({"z":1,"a":[1.0,-2.5,true,null,{}],"текст":"a\"b\\\n\u0001"})";
  const Json json = Json::Parse(kText);
  EXPECT_TRUE(json["z"].IsInteger());
  EXPECT_FALSE(json["a"].Items()[0].IsInteger());
  EXPECT_TRUE(json["missing"]["deeper"].IsNull());
  EXPECT_EQ(json.Dump(), kText);
}

TEST(Json, IsBuiltFromLiterals) {
  Json json = {{"volume", 0.3f}, {"absent", String()}, {"tags", Json::Array{1, "two"}}};
  json["clan"]["id"] = 7;
  json["one"] = {{"key", "value"}};
  EXPECT_EQ(json.Dump(), R"({"volume":0.3,"absent":null,"tags":[1,"two"],"clan":{"id":7},"one":{"key":"value"}})");
}

TEST(Json, RefusesWhatIsNotJson) {
  const std::string tooDeep = std::string(Json::kMaxDepth + 1, '[') + std::string(Json::kMaxDepth + 1, ']');
  for (const std::string& text :
       {std::string(), std::string("{"), std::string("{} x"), std::string("\"\xff\""), tooDeep}) {
    EXPECT_THROW(Json::Parse(text), FormatError) << text;
    std::string member = "left";
    EXPECT_THROW(Json::Outline(text, "type", member), FormatError) << text;
    // A refused text leaves nothing behind for the next parse on the thread.
    EXPECT_EQ(Json::Parse(R"({"after":[1,{"k":2}]})").Dump(), R"({"after":[1,{"k":2}]})") << text;
  }
}

TEST(Json, OutlinesTheKindAndOneTextMemberAsAParseWould) {
  struct Case {
    std::string_view text;
    Json::Kind kind;
    std::string_view member;
  };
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
    std::string found = "left from before";
    EXPECT_EQ(Json::Outline(text, "type", found), kind) << text;
    EXPECT_EQ(found, Json::Parse(text).Get("type").TextOr("")) << text;
    EXPECT_EQ(found, member) << text;
  }
}

}  // namespace
}  // namespace tarvil
