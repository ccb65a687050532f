#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tarvil::inline engine {

class Json;
class JsonReader;
class RefBase;
class Tracked;
class Type;
class Value;

/// A view of a value somewhere in memory, with its type.
struct Instance {
  const Type* type = nullptr;
  void* address = nullptr;

  explicit operator bool() const { return address != nullptr; }
  /// The part that is a `base`; throws `TypeError` when there is none.
  void* AddressAs(const Type& base) const;
};

/// The object as the class it was made as; empty when that class is not reflected.
Instance InstanceOf(const Tracked& object);

/// A field, property or method of a reflected class.
class Member {
 public:
  enum class Kind { Field, Property, Method };
  using Thunk = Value (*)(void* self, const Value* arguments);

  bool IsField() const { return kind == Kind::Field; }
  bool IsMethod() const { return kind == Kind::Method; }
  bool CanRead() const { return IsField() || (!IsMethod() && get); }
  bool CanWrite() const { return IsField() || set; }
  size_t RequiredParameters() const;

  /// A field of `object`, in place.
  Instance At(Instance object) const;
  Value Get(Instance object) const;
  void Set(Instance object, const Value& value) const;
  /// Arguments left out take their defaults. A static method ignores `object`.
  Value Call(Instance object, std::span<const Value> arguments = {}) const;

  /// Whether `Take` can be given a value of this type; null stands for no value.
  bool CanTake(const Type* argument) const;
  /// Sets the field or property to `value`, or calls the method: with it, or without when it has no parameters.
  void Take(Instance object, const Value& value) const;

  /// The marker of this class that was put on the member, or null.
  template <class Marker>
  const Marker* Find() const {
    for (const std::any& marker : markers) {
      if (const auto* found = std::any_cast<Marker>(&marker)) return found;
    }
    return nullptr;
  }

  Kind kind = Kind::Field;
  std::string name;
  const Type* owner = nullptr;
  /// Of the field or property, or the method's result.
  const Type* type = nullptr;
  /// Whether documents and copies hold it: every field, and the properties registered so.
  bool isStored = false;
  bool isStatic = false;
  std::vector<const Type*> parameters;
  /// For the last parameters.
  std::shared_ptr<const std::vector<Value>> defaults;
  std::vector<std::any> markers;

  size_t offset = 0;
  Thunk get = nullptr;
  Thunk set = nullptr;
  Thunk call = nullptr;
};

/// What the program knows of a C++ type at run time. Get one from `TypeOf<T>()`; fill one with reflect.h.
class Type {
 public:
  enum class Kind { Void, Bool, Int32, Int64, Float, Double, Text, Enum, Optional, Ref, Handle, List, Map, Class, Any };

  struct Base {
    const Type* type;
    std::ptrdiff_t offset;
  };
  struct Enumerator {
    std::string name;
    int32_t value;
  };
  /// Null where the type does not allow the operation.
  struct Lifetime {
    void (*construct)(void* at) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    void (*destroy)(void* at) = nullptr;
    std::shared_ptr<void> (*create)() = nullptr;
  };
  /// For lists, and for optionals as lists of at most one.
  struct Sequence {
    bool (*isAbsent)(const void* self) = nullptr;
    size_t (*count)(const void* self) = nullptr;
    void* (*at)(void* self, size_t index) = nullptr;
    void* (*append)(void* self) = nullptr;
    /// Replaces it with one that has no elements and is shared with nobody.
    void (*renew)(void* self) = nullptr;
  };
  struct Mapping {
    void (*forEach)(void* self, const std::function<void(const void* key, void* value)>& visit) = nullptr;
    void* (*insert)(void* self, const void* key) = nullptr;
    void (*clear)(void* self) = nullptr;
  };

  /// The entry of a C++ type, made on first use.
  static Type& Declare(const std::type_info& id, Kind kind = Kind::Class);
  /// These find only classes and enumerations that have been described.
  static const Type* Find(const std::type_info& id);
  /// By "Button", or with as many namespaces as it takes: "ui::FlagView". Throws `TypeError` when several fit.
  static const Type* Find(std::string_view name);
  static std::vector<const Type*> AllDescribed();

  Type(const std::type_info& id, Kind kind);

  bool Is(Kind other) const { return kind == other; }
  bool IsA(const Type& base) const { return OffsetOf(base).has_value(); }
  std::optional<std::ptrdiff_t> OffsetOf(const Type& base) const;

  /// Whether a value of `source` can be stored here: the same type, a derived class behind a `Ref` or `Handle`, or a
  /// present optional. Numbers of different widths never fit.
  bool Accepts(const Type& source) const;
  /// Stores `from` in `to`, a value of this type; throws `TypeError` when it does not fit.
  void Assign(void* to, Instance from) const;

  /// The members of the bases, then the class's own, each in the order of their registration.
  const std::vector<const Member*>& Members() const;
  /// The first member of that name, preferring a derived class's.
  const Member* FindMember(std::string_view memberName) const;
  /// The same among the members that can take such a value; see `Member::CanTake`.
  const Member* FindMemberTaking(std::string_view memberName, const Type* argument) const;
  const Enumerator* FindEnumerator(int32_t value) const;

  /// What a `Ref`, `Handle` or optional of this type holds, as its actual class; empty when absent.
  /// For any other type, the value itself.
  Instance Unwrap(const void* value) const;
  /// Points a `Ref` of this type at a new `actual`, and returns that.
  Instance Emplace(RefBase& ref, const Type& actual) const;

  const std::type_info& id;
  const Kind kind;
  /// "GiftData" and "tarvil::social::GiftData".
  const std::string name;
  const std::string fullName;
  bool isDescribed = false;
  size_t size = 0;
  Lifetime lifetime;

  /// What an optional, `Ref`, `Handle`, list or map holds.
  const Type* element = nullptr;
  const Type* key = nullptr;
  Sequence sequence;
  Mapping mapping;

  std::vector<Enumerator> enumerators;
  bool isFlags = false;

  std::vector<Base> bases;
  std::vector<Member> ownMembers;
  /// A form of the type's own in documents. Reading falls back on the ordinary form when this returns false.
  bool (*readJson)(void* value, const Json& json, JsonReader& reader) = nullptr;
  Json (*writeJson)(const void* value) = nullptr;

 private:
  mutable std::once_flag membersGathered;
  mutable std::vector<const Member*> members;
};

}  // namespace tarvil::inline engine
