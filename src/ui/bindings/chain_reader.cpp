/*
 * Compiles binding chains written in JSON into a flat list of nodes, and runs them on records. A
 * text is a chain of steps parted by `|`, a list holds branches, and a map's key is a start whose
 * value continues it. `ChainReader` carries the current type from step to step and checks each
 * against reflection, so a chain that does not fit fails on reading. Nodes stand before their
 * successors, and `m_NodeCount` tells how many branches follow.
 */
#include "ui/bindings/chain_reader.h"

#include "engine/assets/scene_reader.h"
#include "engine/base/text/text.h"

namespace tarvil::ui {
namespace {

using Mode = UniNode::Mode;
using Kind = Type::Kind;

UniNode Mapper(std::string_view name) {
  return {
      .m_MemberName = name, .m_TypeName = TypeOf<UniMappers>().fullName, .m_Mode = Mode::mapStatic, .m_NodeCount = 1};
}

/// Steps that bring a value to a type that the next member may take.
struct Conversion {
  // Put before the node of the member that takes `result`, in this order.
  std::vector<UniNode> steps;
  const Type* result;
};

// Lists the ways to pass a value on, in order of preference. The unchanged value comes first, so a
// member that takes the type as it is wins. An `Int32` gives four: itself, then as long, as float
// and as text. An optional `Int32` gives five: itself, and those four after unwrapping.
std::vector<Conversion> ConversionsOf(const Type& type) {
  std::vector<Conversion> conversions{{{}, &type}};
  if (type.Is(Kind::Optional)) {
    for (Conversion inner : ConversionsOf(*type.element)) {
      // A call without a member stands for the unwrapping. It goes first, because the mappers take
      // the inner value.
      inner.steps.insert(inner.steps.begin(), {.m_Mode = Mode::call, .m_NodeCount = 1});
      conversions.push_back(std::move(inner));
    }
  }
  const bool isWhole = type.Is(Kind::Int32) || type.Is(Kind::Int64);
  if (type.Is(Kind::Int32)) conversions.push_back({{Mapper("ToLong")}, &TypeOf<int64_t>()});
  if (isWhole || type.Is(Kind::Double)) conversions.push_back({{Mapper("ToFloat")}, &TypeOf<float>()});
  if (isWhole || type.Is(Kind::Enum)) conversions.push_back({{Mapper("ToText")}, &TypeOf<String>()});
  return conversions;
}

class ChainReader {
 public:
  explicit ChainReader(JsonReader& reader) : reader(SceneReader::From(reader)) {}

  // Can be used once, on a temporary, because it moves the collected nodes out.
  UniAction Read(const Type& argument, const Json& json) && {
    AddTree(argument, json);
    return std::move(action);
  }

 private:
  void AddTree(const Type& type, const Json& json) {
    if (json.IsText()) return AddSteps(type, json, json.AsText(), nullptr);
    if (!json.IsArray() && !json.IsObject()) throw DocumentError(json, "expected a chain, or a list or map of them");

    const size_t branches = json.Items().size() + json.Members().size();
    // A single branch simply continues the chain. The map {"name": ["@A.x", "@B.y"]} gives a call
    // of `name`, a repeat with count 2 and two invokes. An empty list gives a repeat with count 0,
    // which ends the chain.
    if (branches != 1) action.nodes.push_back({.m_Mode = Mode::repeat, .m_NodeCount = static_cast<int32_t>(branches)});
    for (const Json& branch : json.Items()) AddTree(type, branch);
    for (const auto& [start, rest] : json.Members()) AddSteps(type, rest, start, &rest);
  }

  void AddSteps(const Type& argument, const Json& at, std::string_view text, const Json* rest) {
    const Type* type = &argument;
    const std::vector<std::string> steps = Split(text, '|');
    // Only a chain without a continuation has a last step. Addresses are compared, not texts, so
    // an equal step earlier in the chain is not taken for the last.
    for (const std::string& step : steps) type = &AddStep(*type, at, Trim(step), !rest && &step == &steps.back());
    if (rest) AddTree(*type, *rest);
  }

  const Type& AddStep(const Type& type, const Json& at, const std::string& step, bool isLast) {
    if (step.starts_with('@') || Contains(step, "/")) return AddTargetStep(type, at, step, isLast);
    if (isLast) throw DocumentError(at, "a chain ends in \"@Object.Member\", not in " + step);
    if (step == "not") return AddStaticStep(type, at, TypeOf<UniMappers>(), "Inverse");

    const std::vector<std::string> names = Split(step, '.');
    // Of two names, the first is tried as a type before it is tried as a member, so a type hides a
    // member of the same name.
    const Type* owner = names.size() == 2 ? UniUtils::GetType(names[0]) : nullptr;
    if (owner) return AddStaticStep(type, at, *owner, names[1]);

    const Type* current = &type;
    for (const std::string& name : names) {
      const Member* member = UniUtils::GetMember(*current, name, nullptr);
      if (!member) throw DocumentError(at, fmt::format("{} has no reflected member {} to read", current->name, name));
      // A path such as `a.b` gives one call for each name, and each name is looked up on the type
      // that the one before returned.
      current = &Add({.m_MemberName = name, .m_Mode = Mode::call, .targetMember = member}, {});
    }
    return *current;
  }

  const Type& AddStaticStep(const Type& type, const Json& at, const Type& owner, const std::string& name) {
    for (const Conversion& conversion : ConversionsOf(type)) {
      const Member* method = UniUtils::GetMethod(owner, name, *conversion.result);
      // No match here only means that the next conversion is tried; the error comes after the
      // last.
      if (!method || !method->isStatic) continue;
      return Add(
          {.m_MemberName = name, .m_TypeName = owner.fullName, .m_Mode = Mode::mapStatic, .targetMember = method},
          conversion.steps);
    }
    throw DocumentError(at, fmt::format("{} has no static method {} that takes {}", owner.name, name, type.name));
  }

  const Type& AddTargetStep(const Type& type, const Json& at, const std::string& step, bool isLast) {
    std::exception_ptr firstFailure;
    for (const Conversion& conversion : ConversionsOf(type)) {
      try {
        const auto [target, member, constant] = reader.ReadBinding(at, step, conversion.result);
        // A step in the middle has to take the value and return another. The error is caught
        // below, so another conversion may still find a member that fits.
        if (!isLast && (member->parameters.empty() || member->type->Is(Kind::Void))) {
          throw DocumentError(at, member->name + " converts nothing, so no step can follow it");
        }
        return Add({target, member->name, nullptr, isLast ? Mode::invoke : Mode::map, 0, constant, member},
                   conversion.steps);
      } catch (const DocumentError&) {
        // The first failure is kept because it concerns the value without conversion, the type
        // that the chain really has at this point.
        if (!firstFailure) firstFailure = std::current_exception();
      }
    }
    // Always set here: there is at least one conversion, and each either returned or failed.
    std::rethrow_exception(firstFailure);
  }

  const Type& Add(UniNode node, const std::vector<UniNode>& before) {
    // An invoke ends its branch; any other step has one successor.
    node.m_NodeCount = node.m_Mode == Mode::invoke ? 0 : 1;
    action.nodes.insert(action.nodes.end(), before.begin(), before.end());
    // The type is reached through the member and does not lie in the vector, so it stays valid
    // when the vector grows.
    return *action.nodes.emplace_back(std::move(node)).targetMember->type;
  }

  SceneReader& reader;
  UniAction action;
};

/// A chain that starts by reading a field becomes that field and the rest.
BindField ToBindField(UniAction action) {
  const UniNode& first = action.nodes.front();
  // A repeat, a static step or the unwrapping of an optional cannot be replaced by a field name,
  // so such an action stays whole.
  if (first.m_Mode != Mode::call || !first.targetMember || !first.targetMember->IsField()) return {.m_Action = action};
  // For `stats.kills | @Label.Set`, the field is `stats` and the action starts at `kills`.
  return {first.m_MemberName, {{action.nodes.begin() + 1, action.nodes.end()}}};
}

}  // namespace

TARVIL_REFLECT(BindField) { TARVIL_FIELDS(m_FieldName, m_Action); }

void BindField::Show(const Value& record) const {
  const Instance source = record.Unwrap();
  if (!source) return;
  if (m_FieldName.empty()) return m_Action.Invoke(record);
  // Looked up on the first record that has the field and then kept, so later records are read
  // through the same member.
  if (!cachedSourceField) cachedSourceField = source.type->FindMember(m_FieldName);
  if (cachedSourceField) m_Action.Invoke(cachedSourceField->Get(source));
}

UniAction ReadChain(const Type& argument, const Json& json, JsonReader& reader) {
  return ChainReader(reader).Read(argument, json);
}

std::vector<BindField> ReadBindFields(const Type& record, const Json& json, JsonReader& reader) {
  // Lists and maps are split below into one entry for each branch. Read as one action, several
  // branches would start with a repeat, and no field could be taken off the front.
  if (!json.IsArray() && !json.IsObject()) return {ToBindField(ReadChain(record, json, reader))};
  std::vector<BindField> fields;
  for (const Json& chain : json.Items()) fields.push_back(ToBindField(ReadChain(record, chain, reader)));
  for (const JsonMember& entry : json.Members()) {
    // Wrapped in a map of one entry, the start and its continuation are read as a single branch.
    fields.push_back(ToBindField(ReadChain(record, Json::Object{entry}, reader)));
  }
  return fields;
}

}  // namespace tarvil::ui
