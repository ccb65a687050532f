#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/text/string.h"

namespace tarvil::inline engine {

struct JsonMember;

/// A JSON value. Objects keep their keys in order, and integers stay apart from fractions.
///
///     Json user = {{"name", "Ann"}, {"tags", Json::Array{1, 2}}};
///     user["clan"]["id"] = 7;
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Fraction, Text, Array, Object };
  using Array = std::vector<Json>;
  using Object = std::vector<JsonMember>;

  static constexpr int kMaxDepth = 64;

  Json();
  Json(std::nullptr_t);
  template <std::same_as<bool> T>
  Json(T flag) : Json(Kind::Bool, flag) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Json(T number) : Json(Kind::Integer, static_cast<int64_t>(number)) {}
  /// Keeps the float's shortest decimal form, so 0.3f is written as 0.3.
  Json(float number);
  Json(double number);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  /// An absent text becomes null.
  Json(const String& text);
  Json(Array items);
  Json(Object members);
  Json(std::initializer_list<JsonMember> members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  /// Throws `FormatError` for what is not JSON or is nested deeper than `kMaxDepth`.
  static Json Parse(std::string_view text);
  /// Reads the text as `Parse` does without building anything: gives the kind of the whole, and fills `member` with
  /// the object's member `key` when that is a text (empty otherwise). Throws what `Parse` throws.
  static Kind Outline(std::string_view text, std::string_view key, std::string& member);
  std::string Dump() const;
  std::string DumpIndented() const;

  Kind GetKind() const { return static_cast<Kind>(value.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsInteger() const { return GetKind() == Kind::Integer; }
  bool IsNumber() const { return IsInteger() || GetKind() == Kind::Fraction; }
  bool IsText() const { return GetKind() == Kind::Text; }
  bool IsArray() const { return GetKind() == Kind::Array; }
  bool IsObject() const { return GetKind() == Kind::Object; }

  // These throw `FormatError` for a value of another kind.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsText() const;

  // These give the fallback for a value of another kind.
  bool BoolOr(bool fallback) const;
  int64_t IntegerOr(int64_t fallback) const;
  double NumberOr(double fallback) const;
  std::string TextOr(std::string_view fallback) const;

  /// Empty for a value of another kind.
  const Array& Items() const;
  const Object& Members() const;
  /// Turn a null into an empty array or object first, and throw `FormatError` for any other kind.
  Array& EditItems();
  Object& EditMembers();

  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  /// The member, or null when there is none. Never changes the value.
  const Json& Get(std::string_view key) const;
  const Json& operator[](std::string_view key) const { return Get(key); }
  /// The member, added as null when it is missing.
  Json& operator[](std::string_view key);
  bool Remove(std::string_view key);
  Json& Add(Json item);

  bool operator==(const Json& other) const;
  friend std::ostream& operator<<(std::ostream& out, const Json& json) { return out << json.Dump(); }

  /// Where the value came from, as a number that its maker understands; 0 when unknown. Copies keep it.
  uint32_t origin = 0;

 private:
  Json(Kind kind, int64_t number);

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

struct JsonMember {
  std::string key;
  Json value;

  bool operator==(const JsonMember&) const = default;
};

/// "a number", "a list": the kind, in words for an error message.
std::string_view Describe(Json::Kind kind);

}  // namespace tarvil::inline engine
