#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace tarvil::inline engine {

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view> && !std::same_as<T, std::nullptr_t>;

/// UTF-8 text that can be absent. An absent text reads as empty, compares equal to "", and is `null` on the wire;
/// only `IsNull` tells the two apart.
class String {
 public:
  String() = default;
  String(std::nullptr_t) {}
  String(const char* text) : text(text ? text : ""), present(text != nullptr) {}
  String(std::string text) : text(std::move(text)), present(true) {}
  String(std::string_view text) : text(text), present(true) {}

  bool IsNull() const { return !present; }
  /// True for an absent text too.
  bool empty() const { return text.empty(); }
  size_t size() const { return text.size(); }
  const std::string& str() const { return text; }
  const char* c_str() const { return text.c_str(); }
  operator const std::string&() const { return text; }
  operator std::string_view() const { return text; }

  /// This text, or `fallback` when it is absent.
  String Or(String fallback) const { return present ? *this : fallback; }

  String& operator+=(std::string_view more) {
    text += more;
    present = true;
    return *this;
  }

  template <TextLike Other>
  bool operator==(const Other& other) const {
    return std::string_view(text) == std::string_view(other);
  }
  template <TextLike Other>
  std::strong_ordering operator<=>(const Other& other) const {
    return std::string_view(text) <=> std::string_view(other);
  }
  friend std::ostream& operator<<(std::ostream& out, const String& value) { return out << value.text; }

 private:
  std::string text;
  bool present = false;
};

template <TextLike A, TextLike B>
  requires std::same_as<A, String> || std::same_as<B, String>
String operator+(const A& a, const B& b) {
  return std::string(std::string_view(a)).append(std::string_view(b));
}

}  // namespace tarvil::inline engine

template <>
struct std::hash<tarvil::String> : std::hash<std::string_view> {};

template <>
struct fmt::formatter<tarvil::String> : fmt::formatter<fmt::string_view> {
  auto format(const tarvil::String& value, format_context& context) const {
    return formatter<string_view>::format(value.str(), context);
  }
};
