/*
 * Runs binding chains and finds the members that their steps name. `UniAction::Invoke` walks the
 * flat list of nodes by recursion, handing each result to the node after it, and returns the index
 * of the last node covered, so that a `repeat` knows where its next branch starts. A step looks
 * its member up through `UniUtils` when it first runs and keeps it in the node.
 */
#include "ui/bindings/uni_action.h"

#include "engine/reflect/json_mapping.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {
namespace {

// Peels off one wrapper per call until none is left: an optional of a `Ref` to a class gives the
// class.
const Type& Referred(const Type& type) {
  const bool refers = type.Is(Type::Kind::Ref) || type.Is(Type::Kind::Handle) || type.Is(Type::Kind::Optional);
  return refers ? Referred(*type.element) : type;
}

// A name alone does not decide, as members may share one, like the two `SetValue` of
// `ConverterIntToFloat`. The first that also passes `fits` wins, so the order of registration can
// matter.
const Member* FirstNamed(const Type& source, std::string_view name, const auto& fits) {
  for (const Member* member : source.Members()) {
    if (member->name == name && fits(*member)) return member;
  }
  return nullptr;
}

const Member* Resolve(const UniNode& node, const Type& argument) {
  const Type* target = node.m_Target ? InstanceOf(*node.m_Target).type : nullptr;
  switch (node.m_Mode) {
    case UniNode::Mode::invoke:
      return target ? UniUtils::GetMember(*target, node.m_MemberName, &argument) : nullptr;
    case UniNode::Mode::call:
      return UniUtils::GetMember(argument, node.m_MemberName, nullptr);
    case UniNode::Mode::map:
      return target ? UniUtils::GetMethod(*target, node.m_MemberName, argument) : nullptr;
    case UniNode::Mode::mapStatic:
      target = UniUtils::GetType(node.m_TypeName);
      return target ? UniUtils::GetMethod(*target, node.m_MemberName, argument) : nullptr;
    default:
      return nullptr;
  }
}

/// What a step that has a successor hands on; no value when it is to be skipped.
Value Transform(const UniNode& node, const Value& value) {
  // A call that names no member opens an optional.
  if (node.m_Mode == UniNode::Mode::call && node.m_MemberName.empty()) return Value(value.Unwrap());

  // The value has a type here, since both overloads of `Invoke` stop at one without. The lookup
  // goes by that type and so works for an absent value too.
  const Member* member = node.GetTargetMember(*value.GetType());
  if (!member) return {};
  if (node.m_Mode == UniNode::Mode::call) {
    // There is no object to read from. The `map` modes do pass an absent value on, which is how
    // `UniMappers::IsSet` can answer false.
    if (value.IsAbsent()) return {};
    return member->IsMethod() ? member->Call(value.Unwrap()) : member->Get(value.Unwrap());
  }
  // Once the member is kept, `Resolve` no longer looks at the target, so it is tested on every
  // run.
  if (node.m_Mode == UniNode::Mode::map && !node.m_Target) return {};
  return member->Call(node.m_Target ? InstanceOf(*node.m_Target) : Instance{}, {&value, 1});
}

}  // namespace

TARVIL_ENUM(UniNode::Mode, invoke, call, map, repeat, mapStatic)
TARVIL_REFLECT(UniNode) { TARVIL_FIELDS(m_Target, m_MemberName, m_TypeName, m_Mode, m_NodeCount, constant); }
TARVIL_REFLECT(UniAction) { TARVIL_FIELDS(nodes); }
TARVIL_REFLECT(UniMappers) { TARVIL_METHODS(True, False, Inverse, GreaterThan0, IsSet, ToLong, ToFloat, ToText); }

const Member* UniNode::GetTargetMember(const Type& argument) const {
  // A failed lookup leaves null, so the next run tries again.
  if (!targetMember) targetMember = Resolve(*this, argument);
  return targetMember;
}

void UniAction::Invoke(const Value& value) const {
  if (value.GetType()) Invoke(value, 0);
}

size_t UniAction::Invoke(const Value& value, size_t index) const {
  if (index >= nodes.size()) return index;
  const UniNode& node = nodes[index];

  if (node.m_Mode == UniNode::Mode::repeat) {
    // With two branches, nodes 1 to 2 and node 3, the first call starts at 1 and returns 2, and
    // the second starts at 3.
    for (int branch = 0; branch < node.m_NodeCount; ++branch) index = Invoke(value, index + 1);
    return index;
  }
  if (node.m_Mode == UniNode::Mode::invoke) {
    // The constant's type, not that of the value, then selects the member.
    const Value& given = node.constant.GetType() ? node.constant : value;
    const Member* member = node.m_Target ? node.GetTargetMember(*given.GetType()) : nullptr;
    if (member) member->Take(InstanceOf(*node.m_Target), given);
    return Skip(index);
  }
  const Value next = Transform(node, value);
  // A skipped step must still return the end of its subtree, or the next branch of a `repeat`
  // would start inside it.
  return next.GetType() ? Invoke(next, index + 1) : Skip(index);
}

size_t UniAction::Skip(size_t index) const {
  if (index >= nodes.size()) return index;
  // The test against the size ends the walk if a count promises more subtrees than the list holds.
  for (int children = nodes[index].m_NodeCount; children > 0 && index < nodes.size(); --children)
    index = Skip(index + 1);
  return index;
}

const Member* UniUtils::GetMember(const Type& source, std::string_view name, const Type* argument) {
  return FirstNamed(Referred(source), name, [&](const Member& member) {
    if (member.IsMethod()) return member.CanTake(argument);
    return argument || member.CanRead();
  });
}

const Member* UniUtils::GetMethod(const Type& source, std::string_view name, const Type& argument) {
  return FirstNamed(source, name, [&](const Member& member) {
    return member.IsMethod() && !member.parameters.empty() && member.CanTake(&argument);
  });
}

// Anything present that is neither text nor a list counts as set, even the number 0.
bool UniMappers::IsSet(const Value& input) {
  if (input.IsAbsent()) return false;
  if (input.Is<String>()) return !input.As<String>().empty();
  const Instance view = input.View();
  return !view.type->Is(Type::Kind::List) || view.type->sequence.count(view.address) > 0;
}

float UniMappers::ToFloat(const Value& number) { return static_cast<float>(ToJson(number.View()).AsNumber()); }

// An enumeration value that has no name comes out as its number.
String UniMappers::ToText(const Value& input) {
  const int64_t number = ToJson(input.View()).AsInteger();
  const auto* enumerator = input.GetType()->FindEnumerator(static_cast<int32_t>(number));
  return enumerator ? enumerator->name : fmt::to_string(number);
}

}  // namespace tarvil::ui
