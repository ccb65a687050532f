#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <variant>

#include "engine/base/text/numbers.h"
#include "engine/base/text/string.h"
#include "engine/base/time/date_time.h"

namespace tarvil::inline engine {

/// A value that a format can show. An absent one shows as nothing, a bool as "True" or "False".
class FormatArg {
 public:
  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  template <std::integral T>
  FormatArg(T number) : value(static_cast<int64_t>(number)) {
    if constexpr (std::same_as<T, bool>) value = FormatBool(number);
    if constexpr (std::same_as<T, char>) value = std::string(1, number);
  }
  template <std::floating_point T>
  FormatArg(T number) : value(number) {}
  template <TextLike T>
  FormatArg(const T& text) : value(std::string(std::string_view(text))) {}
  FormatArg(DateTime moment) : value(moment) {}
  FormatArg(TimeSpan span) : value(span) {}
  template <class T>
  FormatArg(const std::optional<T>& optional) : FormatArg(optional ? FormatArg(*optional) : FormatArg()) {}

  std::string ToString(std::string_view format, const Culture& culture) const;

 private:
  std::variant<std::string, int64_t, float, double, DateTime, TimeSpan> value;
};

/// One value as text: `ToText(0.5f, "#.##")`. See numbers.h and date_time.h for the formats.
String ToText(const FormatArg& value, std::string_view format = {}, const Culture& culture = Culture::Current());

/// `Format` for arguments that are gathered at run time, or for another culture.
String FormatList(std::string_view format, std::span<const FormatArg> arguments,
                  const Culture& culture = Culture::Current());

/// Fills the places "{index[,width][:format]}"; "{{" and "}}" are braces. A negative width pads on the right.
/// Throws `FormatError` for a stray brace or an index without an argument.
template <class... Args>
String Format(std::string_view format, const Args&... arguments) {
  return FormatList(format, std::initializer_list<FormatArg>{FormatArg(arguments)...});
}

/// `Format` for text that a program reads: the same on every device.
template <class... Args>
String FormatInvariant(std::string_view format, const Args&... arguments) {
  return FormatList(format, std::initializer_list<FormatArg>{FormatArg(arguments)...}, Culture());
}

}  // namespace tarvil::inline engine
