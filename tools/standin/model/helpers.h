#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/base/data/json.h"
#include "engine/base/text/text.h"

namespace tarvil::standin {

/// The `code` of an error reply. The client tells only the three about nicknames apart.
enum class ErrorCode {
  BadRequest = 100,
  UnknownCommand = 101,
  NotFound = 102,
  NotAllowed = 103,
  NameTaken = 104,
  NameTooLong = 105,
  NameTooShort = 106,
  NotEnoughGold = 110,
  NotEnoughCrystals = 111,
  RankTooLow = 112,
  InsigniaMissing = 113,
  Internal = 500,
};

/// Thrown by a handler, before it has changed anything, to answer with an error.
struct Refusal : std::runtime_error {
  Refusal(ErrorCode code, const std::string& message) : runtime_error(message), code(code) {}
  Json ToJson() const { return {{"code", static_cast<int>(code)}, {"message", what()}}; }

  ErrorCode code;
};

inline void Require(bool condition, const char* message, ErrorCode code = ErrorCode::NotAllowed) {
  if (!condition) throw Refusal(code, message);
}

/// The first item whose `member` equals `key`, or null.
template <class Range, class Member, class Key>
auto* FindBy(Range& range, Member member, const Key& key) {
  const auto found = std::find_if(range.begin(), range.end(), [&](auto& item) { return item.*member == key; });
  return found == range.end() ? nullptr : &*found;
}

template <class T>
T& Found(T* item, const char* message) {
  Require(item != nullptr, message, ErrorCode::NotFound);
  return *item;
}

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
  return std::find(range.begin(), range.end(), value) != range.end();
}

/// The number kept under `key`, or 0.
template <class Map>
auto CountOf(const Map& counts, const std::string& key) {
  const auto found = counts.find(key);
  return found == counts.end() ? typename Map::mapped_type() : found->second;
}

template <class Range, class Convert>
Json::Array ArrayOf(Range&& range, Convert convert) {
  Json::Array items;
  for (auto&& item : range) items.push_back(std::invoke(convert, item));
  return items;
}

inline Json ListOf(Json::Array items) { return {{"list", std::move(items)}}; }

/// `object` with the members of `extra` added or replaced.
inline Json With(Json object, const Json& extra) {
  for (const auto& [key, value] : extra.Members()) object[key] = value;
  return object;
}

/// Turns {"money": 5} into the wire's [{"stat": "money", "value": 5}].
inline Json StatList(const Json& stats) {
  return ArrayOf(stats.Members(),
                 [](const JsonMember& stat) { return Json{{"stat", stat.key}, {"value", stat.value}}; });
}

inline bool MatchesSearch(const std::string& name, const std::string& wanted) {
  return ToLower(name).find(ToLower(wanted)) != std::string::npos;
}

/// The page that a request's `page` and `size` ask for.
inline Json::Array PageOf(const Json::Array& items, const Json& request) {
  constexpr int64_t kDefaultSize = 30;
  const int64_t total = std::ssize(items);
  const int64_t size = std::clamp<int64_t>(request["size"].IntegerOr(kDefaultSize), 0, total);
  const int64_t first = std::min(std::clamp<int64_t>(request["page"].IntegerOr(0), 0, total) * size, total);
  return {items.begin() + first, items.begin() + std::min(first + size, total)};
}

}  // namespace tarvil::standin
