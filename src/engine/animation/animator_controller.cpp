/*
 * Reads animator controllers from JSON and answers what an animator asks of them while it plays.
 * Conditions and transitions have short written forms, which the readers here expand before the
 * values are stored. A controller is built in layers: the base's values, the document's own
 * members, then the replacement clips. State names are checked in between, so a wrong one fails
 * the load with a `DocumentError`.
 */
#include "engine/animation/animator_controller.h"

#include "engine/base/text/text.h"
#include "engine/reflect/json_mapping.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {
namespace {

using Test = AnimatorCondition::Test;

constexpr std::pair<std::string_view, Test> kComparisons[] = {
    {"==", Test::Equal}, {"!=", Test::Different}, {"<", Test::Less}, {">", Test::Greater}};

bool ReadId(AnimatorId& id, const Json& json, JsonReader&) {
  if (json.IsText()) id = json.AsText();
  return json.IsText();
}

// One word tests for "not 0" and `not` for "equal to 0", both through the operand's default of 0.
// "Weapon == 2" compares with the number given. Any other shape or sign gives nothing, which
// `ReadCondition` turns into an error.
std::optional<AnimatorCondition> ParseCondition(std::string_view text) {
  const std::vector<std::string> words = Split(text, ' ');
  if (words.size() == 1) return AnimatorCondition{words[0], Test::Different};
  if (words.size() == 2 && words[0] == "not") return AnimatorCondition{words[1], Test::Equal};
  if (words.size() != 3) return std::nullopt;
  for (const auto& [sign, test] : kComparisons) {
    if (words[1] == sign)
      return AnimatorCondition{words[0], test, static_cast<float>(Json::Parse(words[2]).AsNumber())};
  }
  return std::nullopt;
}

bool ReadCondition(AnimatorCondition& condition, const Json& json, JsonReader&) {
  const auto parsed = json.IsText() ? ParseCondition(json.AsText()) : std::nullopt;
  if (!parsed) throw DocumentError(json, "expected a condition such as Hit, not Death or Weapon == 2");
  condition = *parsed;
  return true;
}

/// Lets one state or condition stand for a list of them.
bool ReadTransition(AnimatorTransition& transition, const Json& json, JsonReader& reader) {
  if (!json.IsObject()) return false;
  // Works on a copy, since `json` is const: `"from": "Idle"` becomes `"from": ["Idle"]` before the
  // members are read.
  Json listed = json;
  for (const std::string_view key : {"from", "if"}) {
    if (json[key].IsText()) listed[key] = Json::Array{json[key]};
  }
  reader.ReadMembers(ViewOf(transition), listed);
  return true;
}

// Must run after the base has been copied in, so that a variant may name states that it only
// inherits. An error points at the whole section, and its text names the state.
void CheckStateNames(const AnimatorController& controller, const Json& json) {
  const auto check = [&](const Json& at, const String& name) {
    if (!controller.states.Contains(name)) throw DocumentError(at, fmt::format("there is no state '{}'", name));
  };
  for (const auto& [name, state] : controller.states) {
    if (!state.next.empty()) check(json["states"], state.next);
  }
  for (const AnimatorTransition& transition : controller.transitions) {
    check(json["transitions"], transition.to);
    for (const String& from : transition.from) check(json["transitions"], from);
  }
  for (const auto& [name, clip] : controller.clips) check(json["clips"], name);
}

bool ReadController(AnimatorController& controller, const Json& json, JsonReader& reader) {
  if (!json.IsObject()) return false;
  // Copied before the document's members are read, so that those have the last word. The base's
  // `clips` are left out because its own reading has already put them into its states.
  if (const auto base = reader.Read<Ref<AnimatorController>>(json["base"])) {
    controller.triggers = base->triggers;
    controller.states = base->states;
    controller.transitions = base->transitions;
    controller.turns = base->turns;
    controller.fade = base->fade;
  }
  reader.ReadMembers(ViewOf(controller), json);
  CheckStateNames(controller, json);
  // `CheckStateNames` has made sure that each name exists; otherwise the `[]` would add a new
  // state. Only the clip changes, while speed, events and the rest stay as they were.
  for (const auto& [name, clip] : controller.clips) controller.states[name].clip = clip;
  return true;
}

}  // namespace

TARVIL_REFLECT(AnimatorId) { type.ReadWith<ReadId>(); }
TARVIL_REFLECT(StateBehaviour, Object) {}
TARVIL_REFLECT(AnimatorState) { TARVIL_FIELDS(clip, loop, speed, next, events, turns, behaviours); }
TARVIL_REFLECT(AnimatorCondition) { type.ReadWith<ReadCondition>(); }
TARVIL_REFLECT(AnimatorTurn) { TARVIL_FIELDS(parameter, object, axis, scale); }

TARVIL_REFLECT(AnimatorTransition) {
  // `ReadTransition` fills these through `ReadMembers`, once it has turned single texts into
  // lists.
  TARVIL_FIELDS(from, to, if_, after, fade);
  type.ReadWith<ReadTransition>();
}

TARVIL_REFLECT(AnimatorController, Asset) {
  TARVIL_FIELDS(triggers, states, transitions, turns, fade, base, clips);
  type.ReadWith<ReadController>();
}

bool AnimatorCondition::Holds(float value) const {
  if (test == Test::Less) return value < operand;
  if (test == Test::Greater) return value > operand;
  // For "Hit" with a value of 1 against 0, both sides are false, so the condition holds. The
  // comparison is exact, which suits flags and whole numbers.
  return (value == operand) == (test == Test::Equal);
}

// Compares hashes, in the order of the states, so the first match wins. The pointer leads into
// `states` and lasts only as long as the controller and that entry do.
const std::pair<const String, AnimatorState>* AnimatorController::FindState(AnimatorId id) const {
  const auto found = std::ranges::find_if(states, [&](const auto& entry) { return AnimatorId(entry.first) == id; });
  return found == states.end() ? nullptr : &*found;
}

}  // namespace tarvil::inline engine
