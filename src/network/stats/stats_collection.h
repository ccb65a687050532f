#pragma once

#include <optional>
#include <string_view>

#include "engine/base/data/json.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline network {

/// A stat as the server sends it. A known stat has its own type; any other holds its JSON as text, quotes included.
struct Stat : Record {
  String ToString() const;

  String stat;
  Value value;
};

/// A stat whose value has not been converted.
struct StatJsonData : Record {
  String stat;
  Json value;
};

/// The name of a stat and the type of its value.
struct AnyTypedStat {
  const char* name;
  /// The value's type, as an optional.
  const Type& (*optionalType)();
};

template <class T>
struct TypedStat : AnyTypedStat {
  constexpr explicit TypedStat(const char* statName) : AnyTypedStat{statName, &TypeOf<std::optional<T>>} {}

  /// Takes only a value of exactly this type: a 64-bit number is not a 32-bit one.
  static bool TryTake(const Value& stored, T& value) {
    if (stored.Is<T>()) value = stored.As<T>();
    return stored.Is<T>();
  }
};

/// A stat that may be there without a value.
template <class T>
struct TypedStat<std::optional<T>> : AnyTypedStat {
  constexpr explicit TypedStat(const char* statName) : AnyTypedStat{statName, &TypeOf<std::optional<T>>} {}

  static bool TryTake(const Value& stored, std::optional<T>& value) {
    if (stored.Is<T>()) value = stored.As<T>();
    return stored.Is<T>() || !stored.GetType();
  }
};

/// The facts about a player or a fighter, by name.
class StatsCollection {
 public:
  StatsCollection() = default;
  explicit StatsCollection(const List<Stat>& stats) { UpdateStates(stats); }

  int32_t Size() const { return dictStats.Count(); }
  List<Stat> GetStats() const;

  void UpdateState(const String& statName, const Value& value) { dictStats[statName] = value; }
  template <class T>
  void UpdateState(const TypedStat<T>& stat, const std::type_identity_t<T>& value) {
    const Value boxed = Value::Of(value);
    UpdateState(stat.name, TypeOf<T>().Is(Type::Kind::Optional) ? Value(boxed.Unwrap()) : boxed);
  }
  // These replace by name, and keep the stats that are not named.
  void UpdateStates(const List<Stat>& stats);
  void UpdateStates(const Ref<StatsCollection>& other);

  // These convert through the value's text.
  std::optional<int32_t> GetInt(const String& statName) const;
  std::optional<bool> GetBool(const String& statName) const;
  String GetString(const String& statName) const;

  /// The value as it is stored; nothing for an absent stat.
  Value GetRaw(const AnyTypedStat& stat) const { return dictStats.Get(stat.name); }
  /// `stats->Get(TypedClientStats::money)`. Nothing is converted: a value of another type gives `def`.
  template <class T>
  T Get(const TypedStat<T>& stat, std::type_identity_t<T> def = {}) const {
    T value{};
    return TryGetStatValue(stat, value) ? value : def;
  }
  template <class T>
  bool TryGetStatValue(const TypedStat<T>& stat, T& value) const {
    value = {};
    const Value* stored = dictStats.Find(stat.name);
    return stored && stored->GetType() && stat.TryTake(*stored, value);
  }

  OrderedMap<String, Value> dictStats;
};

}  // namespace tarvil::inline network
