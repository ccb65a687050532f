/*
 * Resolves a textual property path to a member of a live object or component, then reads and
 * writes it as four numbers. Path parses the text, Find looks for a target that has the member,
 * and the result keeps the member with its instance's type and address. Get and Set convert
 * between the member's own type and Vector4, so callers can blend values without knowing that
 * type. An object's active flag takes a separate route, marked by a null member.
 */
#include "engine/animation/animated_property.h"

#include <cctype>
#include <mutex>
#include <set>
#include <string>

#include "engine/base/math/color.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"

namespace tarvil::inline engine {
namespace {

constexpr std::string_view kActive = "active";
constexpr std::string_view kVectorParts = "xyzw";
constexpr std::string_view kColorParts = "rgba";

template <class T>
bool Is(const Type& type) {
  // Types are compared by address, which relies on there being one description for each type.
  return &type == &TypeOf<T>();
}

/// 0 for a type that cannot be animated.
int PartCount(const Type& type) {
  if (Is<float>(type) || Is<int32_t>(type) || Is<bool>(type)) return 1;
  if (Is<Vector2>(type)) return 2;
  if (Is<Vector3>(type)) return 3;
  return Is<Vector4>(type) || Is<Color>(type) || Is<Quaternion>(type) ? 4 : 0;
}

// A single number fills all four components, while shorter vectors are padded with zeros. The last
// line takes the value for a Vector4, so callers must pass only types for which PartCount is not
// 0.
Vector4 ToNumbers(const Value& value) {
  if (value.Is<float>()) return Vector4(value.As<float>());
  if (value.Is<int32_t>()) return Vector4(value.As<int32_t>());
  if (value.Is<bool>()) return Vector4(value.As<bool>());
  if (value.Is<Vector2>()) return {value.As<Vector2>(), 0, 0};
  if (value.Is<Vector3>()) return {value.As<Vector3>(), 0};
  if (value.Is<Color>()) {
    const auto color = value.As<Color>();
    return {color.r, color.g, color.b, color.a};
  }
  if (value.Is<Quaternion>()) {
    const auto rotation = value.As<Quaternion>();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
  }
  return value.As<Vector4>();
}

// The reverse of ToNumbers, for numbers that may come from a blend: an integer is rounded, and a
// bool turns true from 0.5 up. A quaternion is normalized, since blending its components changes
// its length; its constructor takes w first.
Value FromNumbers(const Type& type, Vector4 numbers) {
  if (Is<float>(type)) return Value::Of(numbers.x);
  if (Is<int32_t>(type)) return Value::Of(RoundToInt(numbers.x));
  if (Is<bool>(type)) return Value::Of(numbers.x >= 0.5f);
  if (Is<Vector2>(type)) return Value::Of(Vector2(numbers));
  if (Is<Vector3>(type)) return Value::Of(Vector3(numbers));
  if (Is<Color>(type)) return Value::Of(Color{numbers.x, numbers.y, numbers.z, numbers.w});
  if (Is<Quaternion>(type)) return Value::Of(glm::normalize(Quaternion(numbers.w, numbers.x, numbers.y, numbers.z)));
  return Value::Of(numbers);
}

std::string_view TakeWord(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find('.'));
  // The last word has no dot after it, so the size is capped: for "x" it removes 1 character, not
  // 2.
  text.remove_prefix(std::min(word.size() + 1, text.size()));
  return word;
}

}  // namespace

/// "Class.member.part", of which only the member is needed.
struct AnimatedProperty::Path {
  // A leading capital marks a class name, so "localPosition.y" has no owner, the name
  // "localPosition" and part 1. A class that isn't found makes the path unsound, and it then
  // matches nothing.
  explicit Path(std::string_view text) {
    if (!text.empty() && std::isupper(static_cast<unsigned char>(text.front()))) {
      owner = Type::Find(TakeWord(text));
      isSound = owner != nullptr;
    }
    name = TakeWord(text);
    if (text.empty()) return;
    // The two sets share no letters and a failed search gives the largest size_t, so the smaller
    // result is the match: "g" gives 1. A run such as "xy" is also found, hence the size check
    // below.
    const size_t index = std::min(kVectorParts.find(text), kColorParts.find(text));
    isSound = isSound && text.size() == 1 && index != std::string_view::npos;
    part = static_cast<int>(index);
  }

  bool IsActiveFlag() const { return isSound && !owner && name == kActive && part == kWhole; }

  const Member* MemberOf(const Type& type) const {
    if (!isSound || (owner && !type.IsA(*owner))) return nullptr;
    const Member* member = type.FindMember(name);
    // The part must exist in the member's type: "z" is index 2, and a Vector2 has 2 parts, so it
    // is refused. For a whole member the test becomes "more than 0", which refuses types that
    // can't be animated.
    return member && member->CanWrite() && PartCount(*member->type) > std::max(part, 0) ? member : nullptr;
  }

  const Type* owner = nullptr;
  std::string_view name;
  int part = kWhole;
  bool isSound = true;
};

std::optional<AnimatedProperty> AnimatedProperty::Find(SceneObject& object, std::string_view text) {
  const Path path(text);
  if (path.IsActiveFlag()) {
    AnimatedProperty flag;
    flag.target = &object;
    return flag;
  }
  // The object itself comes before its components, and of those the first match wins, so a path
  // without a class name depends on their order.
  if (auto own = FindOn(object, path)) return own;
  for (const auto& component : object.ComponentSpan()) {
    if (auto found = FindOn(*component, path)) return found;
  }
  return std::nullopt;
}

std::optional<AnimatedProperty> AnimatedProperty::FindOn(Object& candidate, const Path& path) {
  const Instance instance = InstanceOf(candidate);
  AnimatedProperty property;
  property.member = instance ? path.MemberOf(*instance.type) : nullptr;
  if (!property.member) return std::nullopt;
  property.target = &candidate;
  property.targetType = instance.type;
  property.targetAddress = instance.address;
  property.part = path.part;
  return property;
}

bool AnimatedProperty::CanBeKeyed(std::string_view text) {
  // Every track of every clip asks, mostly for the same few properties, and the answer looks through every type.
  // Only a yes is kept: types are added, never taken away.
  static std::mutex mutex;
  static std::set<std::string, std::less<>> keyable;
  {
    const std::scoped_lock lock(mutex);
    if (keyable.contains(text)) return true;
  }
  // The search runs outside the lock. Two threads may work out the same answer, which does no
  // harm, as the set keeps one copy.
  const Path path(text);
  const bool can = path.IsActiveFlag() || std::ranges::any_of(Type::AllDescribed(), [&](const Type* type) {
                     const Member* member = type->IsA(TypeOf<Object>()) ? path.MemberOf(*type) : nullptr;
                     // Rotations stored as quaternions are refused here, parts included. Tracks
                     // made from a model's channels don't pass through this check.
                     return member && !Is<Quaternion>(*member->type);
                   });
  const std::scoped_lock lock(mutex);
  if (can) keyable.emplace(text);
  return can;
}

Vector4 AnimatedProperty::GetWhole() const {
  if (!member) return Vector4(target.As<SceneObject>()->IsActiveSelf());
  return member->CanRead() ? ToNumbers(member->Get({targetType, targetAddress})) : Vector4();
}

Vector4 AnimatedProperty::Get() const {
  if (!target) return {};
  // One part is spread over all four components; Set reads it back from x.
  return part == kWhole ? GetWhole() : Vector4(GetWhole()[part]);
}

void AnimatedProperty::Set(Vector4 value) const {
  if (!target) return;
  if (!member) return target.As<SceneObject>()->SetActive(FromNumbers(TypeOf<bool>(), value).As<bool>());
  Vector4 whole = value;
  if (part != kWhole) {
    // The member is written as a whole, so the other parts are read first: with (1, 2, 3), part 1
    // and a value of 9, it writes (1, 9, 3).
    whole = GetWhole();
    whole[part] = value.x;
  }
  member->Set({targetType, targetAddress}, FromNumbers(*member->type, whole));
}

Vector4 AnimatedProperty::Blend(Vector4 from, Vector4 to, float share) const {
  // A quaternion and its negative are the same rotation. A negative dot product means that the
  // straight blend would take the longer way round, so one end is flipped.
  if (member && Is<Quaternion>(*member->type) && glm::dot(from, to) < 0) from = -from;
  return share < 1 ? Lerp(from, to, share) : to;
}

}  // namespace tarvil::inline engine
