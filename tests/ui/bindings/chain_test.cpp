/*
 * Checks how values travel from a view to the methods named in its binding chains, and how two of
 * the ready-made views behave. A scene written as YAML binds the fields of a Card to a Sink, which
 * records each call as text. SetValue on the CardView runs the chains at once, and TakeShown
 * returns what arrived and empties the record for the next value.
 */
#include <gmock/gmock.h>

#include "engine/reflect/field_attributes.h"
#include "engine/reflect/json_mapping.h"
#include "scene_support/scene_source.h"
#include "support/world_test.h"
#include "ui/bindings/record_views.h"
#include "ui/bindings/stat_views.h"
#include "ui/bindings/value_views.h"

namespace tarvil::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Badge : Record {
  String title;
};

// place and badge can be absent, which stops the chains below them; score is a plain number and is
// delivered even when it is 0.
struct Card : Record {
  String nickname;
  int32_t score = 0;
  std::optional<int32_t> place;
  Ref<Badge> badge;
};

struct CardView : AbstractUniPropertyUI<Card> {};

struct Sink : Component {
  void Show(const String& text) { shown.push_back(text); }
  void Flag(bool flag) { shown.emplace_back(flag ? "on" : "off"); }

  std::vector<std::string> shown;
};

// Chains look fields up by their reflected names, so a field left out here could not be bound.
TARVIL_RECORD(Badge, Record, title)
TARVIL_RECORD(Card, Record, nickname, score, place, badge)
TARVIL_REFLECT(CardView, AbstractUniPropertyUI<Card>) {}
// Makes the two methods reachable as "@.Show" and "@.Flag".
TARVIL_REFLECT(Sink, Component) { TARVIL_METHODS(Show, Flag); }

using Bindings = WorldTest;

std::vector<std::string> TakeShown(const Handle<SceneObject>& object) {
  return std::exchange(object->GetComponent<Sink>()->shown, {});
}

TEST_F(Bindings, CarryARecordsFieldsThroughFormattersAndSkipWhatIsAbsent) {
  LoadSceneSource(R"yaml(
- name: View
  components:
    - Sink
    - CardView:
        IsNull: {notValue: "@.Flag"}
        Prop:
          badge: {title: "@.Show", UniMappers.IsSet: "@.Flag"}
          score: ["ui/formats/number.Format | @.Show", "UniMappers.GreaterThan0 | not | @.Flag"]
          place: ["@Gone.Show", "@.Show"]
          nickname: "@.Show"
  children: [{name: Gone, components: [Sink]}]
)yaml");
  // The copy must call its own Sink. A chain that still pointed at the original would show up in
  // the last check, where the record of View has to be empty.
  const auto copy = Instantiate(ComponentOn<CardView>("View"));
  // The first chain of place now has no receiver; it is skipped, and the second one still delivers
  // "3".
  copy->sceneObject->Find("Gone")->DestroyNow();

  copy->SetValue(Card{.nickname = "Ann", .score = 1234567, .place = 3, .badge = Badge{.title = "Ace"}});
  // The calls follow the order of the YAML, not that of the struct: "on" for a value that is not
  // null, then badge, score, place and nickname. A score above 0 gives true, which "not" turns
  // into "off".
  EXPECT_THAT(TakeShown(copy->sceneObject), ElementsAre("on", "Ace", "on", "1 234 567", "off", "3", "Ann"));
  copy->SetValue(Card{.nickname = "Bob"});
  // Without a badge the title is skipped, but IsSet still answers "off". The missing place sends
  // nothing.
  EXPECT_THAT(TakeShown(copy->sceneObject), ElementsAre("on", "off", "0", "on", "Bob"));
  copy->SetValue(nullptr);
  // For a null card notValue reports false, and no chain under Prop runs.
  EXPECT_THAT(TakeShown(copy->sceneObject), ElementsAre("off"));
  EXPECT_THAT(TakeShown(ObjectNamed("View")), ElementsAre());
}

// Types are checked while the scene loads: Flag takes a bool and not a String, "not" stands for
// Inverse, and Show returns nothing to pass on.
TEST_F(Bindings, AChainThatDoesNotFitIsRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"badge.colour | @.Show", "has no reflected member colour"},
      {"nickname | @.Flag", "no reflected member Flag that takes String"},
      {"nickname | not | @.Flag", "no static method Inverse that takes String"},
      {"nickname | @.Show | @.Show", "no step can follow it"},
      {"nickname", "a chain ends in"},
  };
  for (const auto& [chain, message] : cases) {
    const auto yaml = fmt::format("- {{name: View, components: [Sink, CardView: {{Prop: '{}'}}]}}", chain);
    EXPECT_THAT([&] { LoadSceneSource(yaml); }, testing::ThrowsMessage<DocumentError>(HasSubstr(message)));
  }
}

TEST_F(Bindings, ACounterTakesNoLongerThanItsLimitAndANewValueEndsTheOldCounting) {
  const auto counter = Spawn<AnimatedIntUI>();
  int endings = 0;
  counter->onAnimEnd.Subscribe([&] { ++endings; });
  Step();

  counter->SetValue(1000);
  StepFor(2);
  // 400 of 1000 after 2 means 200 per unit of time, so the whole count would take 5.
  EXPECT_NEAR(counter->GetValue(), 400, 5);
  // The new count starts from the 400 on display and not from 1000; with 50 to go it is about half
  // done after 0.25.
  counter->SetValue(350);
  StepFor(0.25f);
  EXPECT_NEAR(counter->GetValue(), 376, 5);
  StepFor(5);
  EXPECT_EQ(counter->GetValue(), 350);
  // The count that was cut short raises no ending of its own.
  EXPECT_EQ(endings, 1);
}

TEST_F(Bindings, AStatViewIsSetToOneOfTheAccountsStatNames) {
  const auto* offered = Type::Find("StatsUserSetToText")->FindMember("statName")->Find<StringInList>();
  // The lines below dereference the pointer, so the test has to stop here if the attribute is
  // missing.
  ASSERT_NE(offered, nullptr);
  EXPECT_EQ(offered->values.size(), 30u);
  EXPECT_THAT(offered->values, testing::Contains("statistics.wins"));
  EXPECT_THAT(offered->values, testing::Not(testing::Contains("currentHp")));
  EXPECT_EQ(offered->values, offered->captions);

  const auto view = SceneObject::Create("Name")->AddComponent<StatsUserSetToText>();
  EXPECT_THAT(view->statsNames, testing::ElementsAreArray(offered->values));
}

}  // namespace
}  // namespace tarvil::ui
