#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/value.h"
#include "engine/scene/object.h"

namespace tarvil::ui {

/// One step of a binding chain.
struct UniNode {
  enum class Mode {
    /// Hands the value to a member of the target. A leaf.
    invoke,
    /// Goes on with a member of the value.
    call,
    /// Goes on with what a method of the target makes of the value.
    map,
    /// Gives the value to each of its branches.
    repeat,
    /// Goes on with what a static method makes of the value.
    mapStatic,
  };

  /// Null when the step cannot be resolved. The first member found is kept, whatever later runs carry.
  const Member* GetTargetMember(const Type& argument) const;

  Handle<Object> m_Target;
  String m_MemberName;
  String m_TypeName;
  Mode m_Mode = Mode::invoke;
  /// The number of subtrees that follow.
  int32_t m_NodeCount = 0;
  /// What an `invoke` step hands over in place of the value, when set.
  Value constant;
  mutable const Member* targetMember = nullptr;
};

/// A binding chain: a tree of steps, in pre-order, that carries a value to the interface. docs/scenes.md has the form
/// in which scene files write it. A step that cannot be resolved is skipped, with all that follows it; what a step
/// throws reaches the caller.
struct UniAction {
  void Invoke(const Value& value) const;
  /// The index of the last node of the subtree at `index`.
  size_t Skip(size_t index) const;

  std::vector<UniNode> nodes;

 private:
  size_t Invoke(const Value& value, size_t index) const;
};

/// Members are looked up on the declared type of a value; for a record or an object, that is the class referred to.
struct UniUtils {
  static const Type* GetType(std::string_view name) { return Type::Find(name); }
  /// The first member of that name that can be given such a value; without `argument`, that can be read.
  static const Member* GetMember(const Type& source, std::string_view name, const Type* argument);
  /// The first method of that name that takes such a value.
  static const Member* GetMethod(const Type& source, std::string_view name, const Type& argument);
};

/// Converters for `mapStatic` steps. A chain gets the last three by itself where the types call for them.
struct UniMappers {
  static bool True(const Value&) { return true; }
  static bool False(const Value&) { return false; }
  static bool Inverse(bool input) { return !input; }
  static bool GreaterThan0(int32_t input) { return input > 0; }
  /// False for what is absent, and for an empty text or list.
  static bool IsSet(const Value& input);

  static int64_t ToLong(int32_t input) { return input; }
  static float ToFloat(const Value& number);
  /// A whole number in decimal, or an enumeration's name.
  static String ToText(const Value& input);
};

}  // namespace tarvil::ui
