/*
 * Handles UTF-8 text by code points, with ICU's character data. NextCodePoint and AppendCodePoint
 * do the decoding and encoding for the functions that change case, compare, measure or trim, so
 * malformed bytes read as U+FFFD there instead of failing. Searching, splitting, replacing and
 * escaping work on plain bytes.
 */
#include "engine/base/text/text.h"

#include <algorithm>
#include <compare>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace tarvil::inline engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

std::string MapCharacters(std::string_view text, auto convert) {
  std::string result;
  result.reserve(text.size());
  for (size_t at = 0; at < text.size();) AppendCodePoint(result, convert(NextCodePoint(text, at)));
  return result;
}

std::strong_ordering CompareIgnoreCase(std::string_view a, std::string_view b) {
  const auto nextFolded = [](std::string_view text, size_t& at) {
    return u_foldCase(NextCodePoint(text, at), U_FOLD_CASE_DEFAULT);
  };
  size_t inA = 0;
  size_t inB = 0;
  while (inA < a.size() && inB < b.size()) {
    if (const auto order = nextFolded(a, inA) <=> nextFolded(b, inB); order != 0) return order;
  }
  // At least one text has run out here, so one with bytes left sorts later: "ab" comes before
  // "abc".
  return a.size() - inA <=> b.size() - inB;
}

bool IsUnreservedInUrl(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
}

}  // namespace

std::string DecodeUtf8(std::string_view bytes) {
  // Pure ASCII is already valid and is copied as it stands; anything else is rebuilt character by
  // character, which replaces malformed bytes.
  const bool isAscii = std::ranges::all_of(bytes, [](char byte) { return U8_IS_SINGLE(byte); });
  return isAscii ? std::string(bytes) : MapCharacters(bytes, std::identity());
}

// Needs `at` inside the text and moves it past what was read, by at least one byte even when that
// is malformed, so loops over it end.
char32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  UChar32 character = 0;
  U8_NEXT_OR_FFFD(bytes, at, text.size(), character);
  return character;
}

void AppendCodePoint(std::string& text, char32_t character) {
  // Must come first, since the unsafe macro below checks neither range nor surrogates.
  if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = kReplacementCharacter;
  char bytes[U8_MAX_LENGTH];
  size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, character);
  text.append(bytes, length);
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string characters;
  for (size_t at = 0; at < text.size();) characters += NextCodePoint(text, at);
  return characters;
}

std::string FromCodePoints(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendCodePoint(text, character);
  return text;
}

// Maps one character to one, so "ß", whose full capital form is two letters, stays as it is.
std::string ToUpper(std::string_view text) { return MapCharacters(text, u_toupper); }
std::string ToLower(std::string_view text) { return MapCharacters(text, u_tolower); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return CompareIgnoreCase(a, b) == 0; }
bool LessIgnoreCase::operator()(std::string_view a, std::string_view b) const { return CompareIgnoreCase(a, b) < 0; }

int Utf16Length(std::string_view text) {
  int length = 0;
  for (size_t at = 0; at < text.size();) length += U16_LENGTH(NextCodePoint(text, at));
  return length;
}

std::string Utf16Prefix(std::string_view text, int length) {
  size_t end = 0;
  for (size_t at = 0; at < text.size(); end = at) {
    // `end` moves only after a character that fits, so a surrogate pair is never split: "a" and an
    // emoji of 2 units, cut to 2, give "a".
    length -= U16_LENGTH(NextCodePoint(text, at));
    if (length < 0) break;
  }
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) {
  size_t begin = text.size();
  size_t end = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t start = at;
    if (u_isUWhiteSpace(NextCodePoint(text, at))) continue;
    begin = std::min(begin, start);
    end = at;
  }
  // In blank text `begin` stays at the size and `end` at 0.
  return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    parts.emplace_back(text.substr(0, end));
  }
  // The rest is added even when it is empty, so "" gives one part and "a," cut at the comma gives
  // two.
  parts.emplace_back(text);
  return parts;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would match at 0 forever without moving on.
  if (from.empty()) return std::string(text);
  std::string result;
  for (size_t at; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    // Escapes bytes, not characters: "é" becomes "%C3%A9". The cast keeps bytes above 127 from
    // being formatted as negative numbers.
    escaped += IsUnreservedInUrl(byte) ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<uint8_t>(byte));
  }
  return escaped;
}

}  // namespace tarvil::inline engine
