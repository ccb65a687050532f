#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/reflect/type_of.h"

namespace tarvil::inline engine {

namespace reflection {

template <class T>
struct Boxing {
  using Type = T;
};
template <TextLike T>
struct Boxing<T> {
  using Type = String;
};
template <class T>
  requires std::is_class_v<T>
struct Boxing<T*> {
  using Type = Handle<std::remove_cv_t<T>>;
};

/// What stands for a `T` inside a `Value`: `String` for any text, a `Handle` for a pointer.
template <class T>
using Boxed = typename Boxing<std::decay_t<T>>::Type;

}  // namespace reflection

/// A copy of a value of any reflected type, with its declared type. Small values need no allocation.
class Value {
 public:
  Value() = default;
  Value(const Value& other) : Value(other.View()) {}
  Value& operator=(const Value& other);
  ~Value() { Reset(); }

  /// A copy of what the view shows.
  explicit Value(Instance source);

  template <class T>
  static Value Of(const T& value) {
    if constexpr (std::same_as<T, Value>) {
      return value;
    } else {
      return Value(ViewOf<reflection::Boxed<const T>>(value));
    }
  }
  static Value Default(const Type& type);

  /// Null when it holds nothing.
  const Type* GetType() const { return type; }
  Instance View() const;
  /// What members are read from: the record or object behind a `Ref` or `Handle`. Empty when that is absent.
  Instance Unwrap() const { return type ? type->Unwrap(View().address) : Instance{}; }
  /// True for no value, and for an absent text, list, optional, record or object.
  bool IsAbsent() const;

  template <class T>
  bool Is() const {
    return type == &TypeOf<T>();
  }
  /// Throws `TypeError` unless `T` accepts the value; see `Type::Accepts`.
  template <class T>
  T As() const {
    if constexpr (std::same_as<T, Value>) {
      return *this;
    } else {
      if (Is<T>()) return *static_cast<const T*>(View().address);
      T result{};
      TypeOf<T>().Assign(&result, View());
      return result;
    }
  }

 private:
  static constexpr size_t kInlineSize = 48;

  void Construct(const Type& newType);
  void Reset();

  const Type* type = nullptr;
  std::unique_ptr<std::byte[]> large;
  alignas(std::max_align_t) std::byte small[kInlineSize];
};

}  // namespace tarvil::inline engine
