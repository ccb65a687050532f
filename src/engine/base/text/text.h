#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/text/string.h"

// All text is UTF-8. Bytes that are not read as U+FFFD, the replacement character.

namespace tarvil::inline engine {

/// Bytes from outside as well-formed text.
std::string DecodeUtf8(std::string_view bytes);
/// The character that starts at byte `at`, which must lie inside the text; moves `at` past it.
char32_t NextCodePoint(std::string_view text, size_t& at);
void AppendCodePoint(std::string& text, char32_t character);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view characters);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The order for maps whose keys ignore case.
struct LessIgnoreCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

/// The length in 16-bit units, in which the servers count their limits: a letter is 1, most emoji are 2.
int Utf16Length(std::string_view text);
/// The longest start of the text that has at most `length` 16-bit units. Never cuts a character in two.
std::string Utf16Prefix(std::string_view text, int length);

/// Without Unicode white space at either end.
std::string Trim(std::string_view text);
/// Empty, or white space only.
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
/// Keeps empty parts, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
/// Replaces every `from`; an empty one matches nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string Join(const auto& parts, std::string_view separator) {
  std::string joined;
  std::string_view gap;
  for (const auto& part : parts) {
    joined.append(gap).append(std::string_view(part));
    gap = separator;
  }
  return joined;
}

/// Percent-escapes all but letters, digits and "-._~"; a space becomes "%20".
std::string EscapeUrl(std::string_view text);

}  // namespace tarvil::inline engine
