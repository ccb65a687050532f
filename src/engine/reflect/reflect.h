#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/reflect/value.h"

// Registration, written in the type's source file and inside its namespace. Members must be public.
//
//     TARVIL_REFLECT(GiftCounter, Component) {      the class, then its reflected bases and interfaces
//       TARVIL_FIELDS(label, onAnyGifts);
//       TARVIL_METHODS(TakeAll);
//       TARVIL_PROPERTIES(Count);                   "count", through GetCount (or IsCount) and SetCount; either may be
//       missing type.Method<Overload<int>(&Self::Show)>("Show");
//     }
//     TARVIL_RECORD(GiftData, Record, senderUuid, amount, delete_)     a trailing underscore is not stored
//     TARVIL_ENUM(GiftKind, none, gold, crystals)
//
// A class template describes itself instead, in `static void Describe(TypeBuilder<Self>& type)`.

namespace tarvil::inline engine {

/// The base of plain data: the root of a record that has no other base.
struct Record {
  bool operator==(const Record&) const = default;
};

/// Picks one of several methods of a name by its parameters.
template <class... Args, class Result, class Class>
constexpr auto Overload(Result (Class::*method)(Args...)) {
  return method;
}
template <class... Args, class Result, class Class>
constexpr auto Overload(Result (Class::*method)(Args...) const) {
  return method;
}

namespace reflection {

/// Tasks and routines run on by themselves, so a reflected method that returns one counts as returning nothing.
template <class T>
concept Discarded = std::is_void_v<T> || requires { typename T::promise_type; };

template <class Result, class... Args>
struct Signature {
  static void Describe(Member& member) {
    if constexpr (Discarded<Result>) {
      member.type = &TypeOf<void>();
    } else {
      member.type = &TypeOf<Boxed<Result>>();
    }
    member.parameters = {&TypeOf<Boxed<Args>>()...};
  }

  static Value Call(const auto& function, [[maybe_unused]] const Value* arguments) {
    return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
      if constexpr (Discarded<Result>) {
        static_cast<void>(function(arguments[kIndex].template As<Boxed<Args>>()...));
        return Value();
      } else {
        return Value::Of(function(arguments[kIndex].template As<Boxed<Args>>()...));
      }
    }(std::index_sequence_for<Args...>());
  }
};

template <class Result, class... Args>
Signature<Result, Args...> SignatureOf(Result (*)(Args...));
template <class Result, class Class, class... Args>
Signature<Result, Args...> SignatureOf(Result (Class::*)(Args...));
template <class Result, class Class, class... Args>
Signature<Result, Args...> SignatureOf(Result (Class::*)(Args...) const);

template <class Self, auto kFunction>
Value Thunk(void* self, const Value* arguments) {
  using Traits = decltype(SignatureOf(kFunction));
  if constexpr (std::is_member_function_pointer_v<decltype(kFunction)>) {
    const auto call = [self](auto&&... args) -> decltype(auto) {
      return (static_cast<Self*>(self)->*kFunction)(std::move(args)...);
    };
    return Traits::Call(call, arguments);
  } else {
    return Traits::Call(kFunction, arguments);
  }
}

class Builder {
 public:
  explicit Builder(Type& type) : type(type) { type.isDescribed = true; }

  void AddField(std::string_view name, const Type& fieldType, size_t offset);
  void AddEnumerator(std::string_view name, int32_t value);
  void MarkAsFlags() { type.isFlags = true; }

  /// Puts a marker, a value of any class, on a member registered before. `Member::Find` gives it back.
  void Mark(std::string_view memberName, std::any marker);
  /// Gives the last parameters of a method registered before their default values.
  void Defaults(std::string_view methodName, const auto&... values) {
    Latest(methodName).defaults = std::make_shared<std::vector<Value>>(std::vector<Value>{Value::Of(values)...});
  }
  /// Makes documents and copies hold a property registered before.
  void Store(std::string_view propertyName) { Latest(propertyName).isStored = true; }

  static std::string PropertyName(std::string_view capitalised);

 protected:
  Member& AddMember(Member::Kind kind, std::string_view name);
  Member& Latest(std::string_view memberName);

  Type& type;
};

}  // namespace reflection

template <class T>
class TypeBuilder : public reflection::Builder {
 public:
  explicit TypeBuilder(Type& type) : Builder(type) {
    reflection::DescribeLifetime<T>(type);
    if constexpr (std::is_class_v<T> && std::is_default_constructible_v<T>) {
      type.lifetime.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
  }

  /// Bases must not be virtual.
  template <class... Base>
  void Bases() {
    constexpr std::uintptr_t kAnyAddress = 1 << 16;
    [[maybe_unused]] auto* object = reinterpret_cast<T*>(kAnyAddress);
    (type.bases.push_back({&TypeOf<Base>(), static_cast<std::ptrdiff_t>(
                                                reinterpret_cast<std::uintptr_t>(Upcast<Base>(object)) - kAnyAddress)}),
     ...);
  }

  /// A method or a static function, under any name.
  template <auto kFunction>
  void Method(std::string_view name) {
    Member& member = AddMember(Member::Kind::Method, name);
    decltype(reflection::SignatureOf(kFunction))::Describe(member);
    member.isStatic = !std::is_member_function_pointer_v<decltype(kFunction)>;
    member.call = &reflection::Thunk<T, kFunction>;
  }

  /// A property under any name; `nullptr` for the half that it lacks.
  template <auto kGet, auto kSet = nullptr>
  void Property(std::string_view name) {
    static_assert(kGet != nullptr || kSet != nullptr, "A property needs one public getter or setter of its name");
    Member& member = AddMember(Member::Kind::Property, name);
    if constexpr (kSet != nullptr) {
      decltype(reflection::SignatureOf(kSet))::Describe(member);
      member.type = member.parameters.at(0);
      member.set = &reflection::Thunk<T, kSet>;
    }
    if constexpr (kGet != nullptr) {
      decltype(reflection::SignatureOf(kGet))::Describe(member);
      member.get = &reflection::Thunk<T, kGet>;
    }
    member.parameters.clear();
  }

  /// Gives the type a form of its own in documents: `bool Read(T&, const Json&, JsonReader&)`, which returns false to
  /// have the ordinary form read.
  template <auto kRead>
  void ReadWith() {
    type.readJson = [](void* value, const Json& json, JsonReader& reader) {
      return kRead(*static_cast<T*>(value), json, reader);
    };
  }
  /// `Json Write(const T&)`
  template <auto kWrite>
  void WriteWith() {
    type.writeJson = [](const void* value) { return kWrite(*static_cast<const T*>(value)); };
  }

 private:
  template <class Base>
  [[clang::no_sanitize("undefined")]] static Base* Upcast(T* object) {
    return object;
  }
};

namespace reflection {

/// Runs once for each type, at start: compiled for size, and laid out with the rest of the start.
template <class T, class... Bases>
[[gnu::cold]] bool Register(void (*describe)(TypeBuilder<T>&)) {
  TypeBuilder<T> builder(const_cast<Type&>(TypeOf<T>()));
  if constexpr (std::is_class_v<T>) builder.template Bases<Bases...>();
  describe(builder);
  return true;
}

}  // namespace reflection
}  // namespace tarvil::inline engine

#define TARVIL_REFLECT(Class, ...) TARVIL_REFLECT_AS(__COUNTER__, Class __VA_OPT__(, ) __VA_ARGS__)
#define TARVIL_FIELDS(...) TARVIL_EACH(TARVIL_ONE_FIELD, __VA_ARGS__)
#define TARVIL_METHODS(...) TARVIL_EACH(TARVIL_ONE_METHOD, __VA_ARGS__)
#define TARVIL_PROPERTIES(...) TARVIL_EACH(TARVIL_ONE_PROPERTY, __VA_ARGS__)
/// Properties that scene files set and copies keep, as they do fields.
#define TARVIL_STORED_PROPERTIES(...) TARVIL_EACH(TARVIL_ONE_STORED_PROPERTY, __VA_ARGS__)
#define TARVIL_RECORD(Class, Base, ...) \
  TARVIL_REFLECT(Class, Base) { TARVIL_FIELDS(__VA_ARGS__); }
#define TARVIL_ENUM(Enum, ...) \
  TARVIL_REFLECT(Enum) { TARVIL_EACH(TARVIL_ONE_ENUMERATOR, __VA_ARGS__); }
/// An enumeration whose values combine; a scene file lists them.
#define TARVIL_FLAGS(Enum, ...)                      \
  TARVIL_REFLECT(Enum) {                             \
    type.MarkAsFlags();                              \
    TARVIL_EACH(TARVIL_ONE_ENUMERATOR, __VA_ARGS__); \
  }

#define TARVIL_REFLECT_AS(number, ...) TARVIL_REFLECT_NUMBERED(number, __VA_ARGS__)
#define TARVIL_REFLECT_NUMBERED(number, Class, ...)                                                     \
  namespace {                                                                                           \
  struct Description##number {                                                                          \
    using Self = Class;                                                                                 \
    [[gnu::cold]] static void Describe(::tarvil::TypeBuilder<Self>& type);                              \
  };                                                                                                    \
  [[maybe_unused]] const bool isRegistered##number =                                                    \
      ::tarvil::reflection::Register<Class __VA_OPT__(, ) __VA_ARGS__>(&Description##number::Describe); \
  }                                                                                                     \
  void Description##number::Describe([[maybe_unused]] ::tarvil::TypeBuilder<Self>& type)

#define TARVIL_ONE_FIELD(name) type.AddField(#name, ::tarvil::TypeOf<decltype(Self::name)>(), offsetof(Self, name));
#define TARVIL_ONE_METHOD(name) type.template Method<&Self::name>(#name);
#define TARVIL_ONE_ENUMERATOR(name) type.AddEnumerator(#name, static_cast<int32_t>(Self::name));
#define TARVIL_ONE_PROPERTY(Name)                                                                      \
  type.template Property<TARVIL_ACCESSOR(Get##Name, Is##Name), TARVIL_ACCESSOR(Set##Name, Set##Name)>( \
      type.PropertyName(#Name));
#define TARVIL_ONE_STORED_PROPERTY(Name) TARVIL_ONE_PROPERTY(Name) type.Store(type.PropertyName(#Name));
#define TARVIL_ACCESSOR(First, Second)                   \
  []<class Class>(Class*) {                              \
    if constexpr (requires { &Class::First; }) {         \
      return &Class::First;                              \
    } else if constexpr (requires { &Class::Second; }) { \
      return &Class::Second;                             \
    } else {                                             \
      return nullptr;                                    \
    }                                                    \
  }(static_cast<Self*>(nullptr))

// Applies a macro to each of up to 85 arguments.
#define TARVIL_EACH(macro, ...) __VA_OPT__(TARVIL_RESCAN_64(TARVIL_EACH_STEP(macro, __VA_ARGS__))) static_assert(true)
#define TARVIL_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(TARVIL_EACH_AGAIN TARVIL_PARENS(macro, __VA_ARGS__))
#define TARVIL_EACH_AGAIN() TARVIL_EACH_STEP
#define TARVIL_PARENS ()
#define TARVIL_RESCAN_64(...) TARVIL_RESCAN_16(TARVIL_RESCAN_16(TARVIL_RESCAN_16(TARVIL_RESCAN_16(__VA_ARGS__))))
#define TARVIL_RESCAN_16(...) TARVIL_RESCAN_4(TARVIL_RESCAN_4(TARVIL_RESCAN_4(TARVIL_RESCAN_4(__VA_ARGS__))))
#define TARVIL_RESCAN_4(...) TARVIL_RESCAN(TARVIL_RESCAN(TARVIL_RESCAN(TARVIL_RESCAN(__VA_ARGS__))))
#define TARVIL_RESCAN(...) __VA_ARGS__
