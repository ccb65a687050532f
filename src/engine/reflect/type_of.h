/*
 * Turns a C++ type into its Type entry at compile time's direction. TypeOf picks the Declare
 * overload for the type, which makes the registry entry and fills in functions that work on
 * untyped addresses. Containers, refs and handles ask TypeOf for what they hold, so entries of
 * nested types are made from the inside out. The plain classes are only declared here, without a
 * look at their fields, so two classes can refer to each other.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/core/ref.h"
#include "engine/base/core/tracked.h"
#include "engine/base/data/list.h"
#include "engine/base/data/ordered_map.h"
#include "engine/base/text/string.h"
#include "engine/reflect/type.h"

namespace tarvil::inline engine {

// Declared early because the overloads below call it for their elements.
template <class T>
const Type& TypeOf();
template <class T>
class TypeBuilder;

namespace reflection {

template <class T>
void DescribeLifetime(Type& type) {
  type.size = sizeof(T);
  // Both are needed, since a copy is made by constructing a default value and assigning to it. For
  // other types the functions stay null, and Value refuses to hold them.
  if constexpr (std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>) {
    type.lifetime.construct = [](void* at) { new (at) T(); };
    // The target must already be constructed, because this is an assignment and not a copy
    // construction.
    type.lifetime.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    type.lifetime.destroy = [](void* at) { static_cast<T*>(at)->~T(); };
  }
}

template <class T>
Type& DeclareValue(Type::Kind kind, const Type* element = nullptr) {
  Type& type = Type::Declare(typeid(T), kind);
  DescribeLifetime<T>(type);
  type.element = element;
  return type;
}

Type& DeclareRef(const std::type_info& id, const Type& element);
Type& DeclareHandle(const std::type_info& id, const Type& element);

// Void here means "not a scalar". Matching is exact: where int64_t is long, a long long is no
// scalar and ends in the static_assert of Declare.
template <class T>
consteval Type::Kind ScalarKind() {
  if (std::same_as<T, bool>) return Type::Kind::Bool;
  if (std::same_as<T, int32_t>) return Type::Kind::Int32;
  if (std::same_as<T, int64_t>) return Type::Kind::Int64;
  if (std::same_as<T, float>) return Type::Kind::Float;
  if (std::same_as<T, double>) return Type::Kind::Double;
  return std::same_as<T, String> ? Type::Kind::Text : Type::Kind::Void;
}

template <class T>
Type& Declare(std::type_identity<T>) {
  static_assert(!std::same_as<T, std::string>, "A reflected text is a String");
  if constexpr (std::is_void_v<T>) {
    return Type::Declare(typeid(void), Type::Kind::Void);
  } else if constexpr (ScalarKind<T>() != Type::Kind::Void) {
    return DeclareValue<T>(ScalarKind<T>());
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(sizeof(T) == sizeof(int32_t), "A reflected enumeration is 32 bits wide");
    return DeclareValue<T>(Type::Kind::Enum);
  } else {
    static_assert(std::is_class_v<T>, "Reflected are bool, int32_t, int64_t, float, double, enumerations and classes");
    // This gives the entry its names only. Find passes over it until it is marked as described.
    Type& type = Type::Declare(typeid(T));
    // A class template has no one source file to be registered in, so it describes itself.
    if constexpr (requires(TypeBuilder<T>& builder) { T::Describe(builder); }) {
      // Describe runs while the static in TypeOf<T> is still being initialised, so it must not ask
      // for TypeOf<T>() itself.
      TypeBuilder<T> builder(type);
      T::Describe(builder);
    }
    return type;
  }
}

template <class T>
Type& Declare(std::type_identity<Ref<T>>) {
  return DeclareRef(typeid(Ref<T>), TypeOf<T>());
}

template <class T>
Type& Declare(std::type_identity<Handle<T>>) {
  return DeclareHandle(typeid(Handle<T>), TypeOf<T>());
}

template <class T>
Type& Declare(std::type_identity<std::optional<T>>) {
  using Self = std::optional<T>;
  Type& type = DeclareValue<Self>(Type::Kind::Optional, &TypeOf<T>());
  // Count is 0 or 1, and `at` ignores its index and throws when there is no value. A second append
  // replaces the first value instead of adding one.
  type.sequence = {
      .isAbsent = [](const void* self) { return !*static_cast<const Self*>(self); },
      .count = [](const void* self) -> size_t { return static_cast<const Self*>(self)->has_value(); },
      .at = [](void* self, size_t) -> void* { return &static_cast<Self*>(self)->value(); },
      .append = [](void* self) -> void* { return &static_cast<Self*>(self)->emplace(); },
      .renew = [](void* self) { static_cast<Self*>(self)->reset(); },
  };
  return type;
}

template <class T>
Type& Declare(std::type_identity<List<T>>) {
  using Self = List<T>;
  Type& type = DeclareValue<Self>(Type::Kind::List, &TypeOf<T>());
  // A null list is absent, which differs from one with no elements; `renew` turns either into a
  // present, empty list.
  type.sequence = {
      .isAbsent = [](const void* self) { return static_cast<const Self*>(self)->IsNull(); },
      .count = [](const void* self) { return static_cast<const Self*>(self)->size(); },
      .at = [](void* self, size_t index) -> void* { return static_cast<Self*>(self)->begin() + index; },
      .append = [](void* self) -> void* { return &static_cast<Self*>(self)->Add(T{}); },
      .renew = [](void* self) { *static_cast<Self*>(self) = Self::Empty(); },
  };
  return type;
}

template <class T>
Type& Declare(std::type_identity<std::vector<T>>) {
  using Self = std::vector<T>;
  Type& type = DeclareValue<Self>(Type::Kind::List, &TypeOf<T>());
  // A vector has no null state, so it is never absent. An address from `at` or `append` holds only
  // until the vector grows again. A vector<bool> does not compile here, as it has no data().
  type.sequence = {
      .isAbsent = [](const void*) { return false; },
      .count = [](const void* self) { return static_cast<const Self*>(self)->size(); },
      .at = [](void* self, size_t index) -> void* { return static_cast<Self*>(self)->data() + index; },
      .append = [](void* self) -> void* { return &static_cast<Self*>(self)->emplace_back(); },
      .renew = [](void* self) { static_cast<Self*>(self)->clear(); },
  };
  return type;
}

template <class Key, class T>
Type& Declare(std::type_identity<OrderedMap<Key, T>>) {
  using Self = OrderedMap<Key, T>;
  // `element` is the type of the values; that of the keys is kept apart in `key`.
  Type& type = DeclareValue<Self>(Type::Kind::Map, &TypeOf<T>());
  type.key = &TypeOf<Key>();
  // Visitors get the address of the value inside the map and can change it in place, while the key
  // is const. What `insert` returns is the place to store the value in.
  type.mapping = {
      .forEach =
          [](void* self, const std::function<void(const void*, void*)>& visit) {
            for (auto& [key, value] : *static_cast<Self*>(self)) visit(&key, &value);
          },
      .insert = [](void* self, const void* key) -> void* {
        return &(*static_cast<Self*>(self))[*static_cast<const Key*>(key)];
      },
      .clear = [](void* self) { static_cast<Self*>(self)->Clear(); },
  };
  return type;
}

// Has to stand before TypeOf, whose qualified call sees only the overloads declared ahead of it.
// Without this line a Value would be declared as an ordinary class.
Type& Declare(std::type_identity<Value>);

}  // namespace reflection

template <class T>
const Type& TypeOf() {
  // Initialised once, even with several threads. As the registry keeps one entry for each type,
  // two types are the same exactly when the addresses of their entries are, which is what
  // Value::Is compares.
  static const Type& type = reflection::Declare(std::type_identity<std::remove_cv_t<T>>());
  return type;
}

/// A view of `value` as its declared type. `Unwrapped` gives the record behind a `Ref`.
template <class T>
Instance ViewOf(const T& value) {
  // Nothing is copied, so the view must not outlive `value`. The const is cast away because an
  // Instance serves reading and writing alike.
  return {&TypeOf<T>(), const_cast<T*>(&value)};
}

template <class T>
Instance Unwrapped(const T& value) {
  return TypeOf<T>().Unwrap(&value);
}

}  // namespace tarvil::inline engine
