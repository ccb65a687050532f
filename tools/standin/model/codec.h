#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/base/core/errors.h"
#include "engine/base/data/json.h"

/// Lists the fields of a plain struct for `Encode` and `Decode`.
#define STANDIN_FIELDS(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))

namespace tarvil::standin {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;
template <class T>
concept Keyed = requires { typename T::mapped_type; };
template <class T>
concept Listed = std::same_as<T, std::vector<typename T::value_type>>;

template <class T, class Visit>
void ForEachField(Visit visit) {
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(visit);
}

/// The JSON form of a value of the world or the saved state. Enumerations go by name.
template <class T>
Json Encode(const T& value) {
  if constexpr (Described<T>) {
    Json::Object members;
    ForEachField<T>([&](auto field) { members.push_back({field.name, Encode(value.*field.pointer)}); });
    return members;
  } else if constexpr (Keyed<T>) {
    Json::Object members;
    for (const auto& [key, item] : value) members.push_back({key, Encode(item)});
    return members;
  } else if constexpr (Listed<T>) {
    Json::Array items;
    for (const auto& item : value) items.push_back(Encode(item));
    return items;
  } else if constexpr (std::is_enum_v<T>) {
    return boost::describe::enum_to_string(value, "");
  } else {
    return Json(value);
  }
}

/// Reads an enumeration from its name or its number.
template <class Enum>
Enum DecodeEnum(const Json& json) {
  std::optional<Enum> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto item) {
    if (json == Json(item.name) || json == Json(static_cast<int>(item.value))) found = item.value;
  });
  if (!found) throw FormatError("Unknown value " + json.Dump());
  return *found;
}

/// Null and missing members leave `value` as it is; a member of the wrong kind throws `FormatError`.
template <class T>
void Decode(const Json& json, T& value) {
  if (json.IsNull()) return;
  if constexpr (Described<T>) {
    ForEachField<T>([&](auto field) { Decode(json[field.name], value.*field.pointer); });
  } else if constexpr (Keyed<T>) {
    for (const auto& [key, item] : json.Members()) Decode(item, value[key]);
  } else if constexpr (Listed<T>) {
    value.clear();
    for (const Json& item : json.Items()) Decode(item, value.emplace_back());
  } else if constexpr (std::is_enum_v<T>) {
    value = DecodeEnum<T>(json);
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::integral<T>) {
    value = static_cast<T>(json.AsInteger());
  } else if constexpr (std::floating_point<T>) {
    value = static_cast<T>(json.AsNumber());
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsText();
  } else {
    value = json;
  }
}

}  // namespace tarvil::standin
