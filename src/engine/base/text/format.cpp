/*
 * Fills the numbered places of a format string with values as text. FormatList copies the plain
 * text and hands what stands between braces to FillPlace, which splits it into index, width and
 * format, has FormatArg::ToString write the value, and pads the result. A malformed place comes
 * back as nothing, and FormatList turns that into a FormatError.
 */
#include "engine/base/text/format.h"

#include "engine/base/core/errors.h"
#include "engine/base/text/text.h"

namespace tarvil::inline engine {
namespace {

constexpr int kMaxWidth = 10'000;

/// Cuts `text` at the first `separator` and gives what followed it.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view tail = text.substr(at + 1);
  text = text.substr(0, at);
  return tail;
}

std::string Pad(const std::string& text, int width) {
  // The width counts UTF-16 units, not bytes; text that is already wide enough is kept whole.
  const std::string padding(std::max(0, std::abs(width) - Utf16Length(text)), ' ');
  return width < 0 ? text + padding : padding + text;
}

/// The text for what stands between a pair of braces, or nothing when that is malformed.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArg> arguments,
                                     const Culture& culture) {
  // The format is cut off first because it may hold commas itself: "0,-8:#,0" gives the format
  // "#,0", then the width -8, then the index 0.
  const std::string_view format = CutAt(place, ':').value_or("");
  const auto width = ParseInt(CutAt(place, ',').value_or("0"));
  const auto index = ParseInt(place);
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  if (!width || *width < -kMaxWidth || *width > kMaxWidth) return std::nullopt;
  return Pad(arguments[*index].ToString(format, culture), *width);
}

}  // namespace

std::string FormatArg::ToString(std::string_view format, const Culture& culture) const {
  return std::visit(
      [&]<class T>(const T& held) {
        if constexpr (std::is_arithmetic_v<T>) {
          return FormatNumber(held, format, culture);
        } else if constexpr (std::same_as<T, std::string>) {
          // A string ignores the format, so an absent argument, held as an empty string, shows as
          // nothing whatever the format.
          return held;
        } else {
          return held.ToString(format);
        }
      },
      value);
}

String ToText(const FormatArg& value, std::string_view format, const Culture& culture) {
  return value.ToString(format, culture);
}

String FormatList(std::string_view format, std::span<const FormatArg> arguments, const Culture& culture) {
  std::string result;
  std::string_view rest = format;
  for (size_t brace; (brace = rest.find_first_of("{}")) != std::string_view::npos;) {
    result += rest.substr(0, brace);
    rest.remove_prefix(brace);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      result += rest.front();
      rest.remove_prefix(2);
      continue;
    }

    const size_t close = rest.find('}');
    // A `close` of 0 means that `rest` starts with a lone "}".
    const bool paired = close != 0 && close != std::string_view::npos;
    const auto text = paired ? FillPlace(rest.substr(1, close - 1), arguments, culture) : std::nullopt;
    if (!text) throw FormatError(fmt::format("\"{}\" is not a format for {} argument(s).", format, arguments.size()));
    result += *text;
    rest.remove_prefix(close + 1);
  }
  return result.append(rest);
}

}  // namespace tarvil::inline engine
