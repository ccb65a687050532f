/*
 * Describes a few small types to the reflection system and checks what can be done with them
 * through that description alone. Records are written to and read from JSON, members are found by
 * name and argument type and then called, and object trees are copied. The registrations after the
 * types decide what the tests can see, so a new field or method must be added there too.
 */
#include "engine/reflect/reflect.h"

#include <gmock/gmock.h>

#include "engine/reflect/deep_copy.h"
#include "engine/reflect/field_attributes.h"
#include "engine/reflect/json_mapping.h"

namespace tarvil {
namespace {

// private_ follows gold and so is 6. The trailing underscore keeps the name clear of the keyword,
// and JSON uses "private" without it.
enum class Metal { none, gold = 5, private_ };

struct Prize : Record {
  String name;
  int32_t amount = 1;
};

struct Medal : Prize {
  Metal metal = Metal::none;
  std::optional<int64_t> delete_;
  List<Ref<Prize>> extras;
  OrderedMap<int32_t, float> odds;
};

struct Secret {};

struct Scale {
  int32_t GetWeight() const { return weight; }
  // There is a setter but no getter for Tare, and the reverse for Weight, so one property can only
  // be written and the other only read.
  void SetTare(int32_t value) { weight -= value; }
  void Add(int32_t amount, int32_t times) { weight += amount * times; }
  void Add(const Ref<Prize>& prize) { weight += prize->amount; }
  static std::string Label(std::string_view text) { return std::string(text) + " kg"; }

  int32_t weight = 0;
  String code;
};

TARVIL_ENUM(Metal, none, gold, private_)
TARVIL_RECORD(Prize, Record, name, amount)
TARVIL_RECORD(Medal, Prize, metal, delete_, extras, odds)
TARVIL_REFLECT(Scale) {
  TARVIL_FIELDS(code);
  TARVIL_PROPERTIES(Weight, Tare);
  TARVIL_METHODS(Label);
  type.Method<Overload<int32_t, int32_t>(&Self::Add)>("Add");
  // Fills in `times`, so the overload with two numbers can also be called with one: Add(2) adds 2
  // * 10 = 20.
  type.Defaults("Add", 10);
  type.Method<Overload<const Ref<Prize>&>(&Self::Add)>("Add");
  type.Mark("code", Secret{});
}

TEST(Reflection, WritesInheritedFieldsFirstAndAbsentOnesAsNull) {
  // An unset optional and a list that was never made are written as null, but an empty map as {}.
  // The enum is written as its number.
  EXPECT_EQ(ToJson(Medal{.metal = Metal::gold}).Dump(),
            R"({"name":null,"amount":1,"metal":5,"delete":null,"extras":null,"odds":{}})");
}

TEST(Reflection, ReadsRecordsAndKeepsInitialisers) {
  const auto medal = JsonReader().Read<Ref<Medal>>(Json::Parse(
      R"({"amount":null,"metal":"private","delete":5000000000,"extras":[{"name":""},null],"odds":{"9":0.5,"2":1}})"));
  // The null amount left the initialiser 1 in place, the name "private" became 6, and the map kept
  // the document's order, 9 before 2.
  EXPECT_EQ(ToJson(medal).Dump(), R"({"name":null,"amount":1,"metal":6,"delete":5000000000,)"
                                  R"("extras":[{"name":"","amount":1},null],"odds":{"9":0.5,"2":1.0}})");
  EXPECT_THROW(medal->extras[1]->amount = 0, NullError);
  EXPECT_THROW(medal->extras[2], std::out_of_range);
}

TEST(Reflection, RefusesWhatDoesNotFit) {
  // In turn: text for a number, a number beyond 32 bits, an unknown enum name, an unknown field,
  // an object for a list and a list for a record.
  for (const char* text : {R"({"amount":"1"})", R"({"amount":5000000000})", R"({"metal":"tin"})", R"({"colour":1})",
                           R"({"extras":{}})", "[]"}) {
    EXPECT_THROW(JsonReader().Read<Medal>(Json::Parse(text)), DocumentError) << text;
  }
  EXPECT_THROW(Value::Of(int64_t{1}).As<int32_t>(), TypeError);
  // A Value is not converted between number types, even where the number would fit.
  EXPECT_THROW(Value::Of(1).As<float>(), TypeError);
  EXPECT_THROW(Value::Of(MakeRef<Prize>()).As<Ref<Medal>>(), TypeError);
}

TEST(Reflection, CallsOverloadsPropertiesAndStaticsByName) {
  Scale scale;
  const Type& type = *Type::Find("Scale");
  const auto give = [&](std::string_view name, const Value& value) {
    type.FindMemberTaking(name, value.GetType())->Take(ViewOf(scale), value);
  };
  give("Add", Value::Of(2));
  give("Add", Value::Of(MakeRef<Medal>()));
  give("tare", Value::Of(5));

  // 2 * 10 from the first Add, plus 1 for the medal's default amount, minus the tare of 5, gives
  // 16.
  EXPECT_EQ(type.FindMember("weight")->Get(ViewOf(scale)).As<int32_t>(), 16);
  EXPECT_EQ(type.FindMemberTaking("weight", &TypeOf<int32_t>()), nullptr);
  EXPECT_EQ(type.FindMember("Label")->Call({}, {{Value::Of("3")}}).As<String>(), "3 kg");
  EXPECT_NE(type.FindMember("code")->Find<Secret>(), nullptr);
}

TEST(Reflection, AListOfTextsOffersTheLastStepsOfItsCaptions) {
  const StringInList offered({"Battle/Kills", "Wins", "Rating/Week/"}, true);
  EXPECT_THAT(offered.captions, testing::ElementsAre("Battle/Kills", "Wins", "Rating/Week/"));
  // With the flag set, a value is what follows the last slash, which is nothing for
  // "Rating/Week/".
  EXPECT_THAT(offered.values, testing::ElementsAre("Kills", "Wins", ""));
  EXPECT_THAT(StringInList({"Battle/Kills"}).values, testing::ElementsAre("Battle/Kills"));
}

TEST(Reflection, DeepCopySharesNothingAndKeepsTheActualClass) {
  // The static type is Prize but the object is a Medal, and the copy must be one as well.
  const Ref<Prize> original = Medal{.extras = {Prize{.name = "ribbon"}}};
  const auto copy = DeepCopy(original).As<Medal>();
  copy->extras[0]->name = "pin";
  copy->extras.Add(nullptr);

  EXPECT_EQ(original.As<Medal>()->extras.Count(), 1);
  EXPECT_EQ(original.As<Medal>()->extras[0]->name, "ribbon");
}

}  // namespace
}  // namespace tarvil
