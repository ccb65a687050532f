/*
 * Reads, stores and writes named stats. On reading, a stat's name is looked up in
 * TypedClientStats: a known one is converted to its own type, any other is kept as JSON text.
 * StatsCollection reads an array of such stats, merges them by name into dictStats, and writes the
 * same array form back through GetStats. GetInt, GetBool and GetString all go through TextOf, so
 * they work for typed and untyped values alike.
 */
#include "network/stats/stats_collection.h"

#include "engine/base/text/format.h"
#include "engine/reflect/json_mapping.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::inline network {
namespace {

// Gives null for an empty value, and a string as it is, since dumping it as JSON would add quotes.
// Other types fall through to their JSON text: a stored 64-bit 250 becomes "250", which GetInt can
// parse even though a typed 32-bit read would refuse it.
String TextOf(const Value& value) {
  if (!value.GetType()) return nullptr;
  if (value.Is<String>()) return value.As<String>();
  if (value.Is<bool>()) return ToText(value.As<bool>());
  return ToJson(value.View()).Dump();
}

// Reads into an optional of the stat's type, so that a missing value can be seen afterwards. If
// the optional stays absent the result is an empty Value; otherwise it is the bare element,
// because TypedStat::TryTake tests for T and not for an optional of T.
Value ReadKnown(const AnyTypedStat& stat, const Json& json, JsonReader& reader) {
  const Type& type = stat.optionalType();
  const Value read = Value::Default(type);
  reader.Read(read.View(), json);
  if (type.sequence.isAbsent(read.View().address)) return {};
  return Value({type.element, type.sequence.at(read.View().address, 0)});
}

bool ReadStat(Stat& stat, const Json& json, JsonReader& reader) {
  // The name has to be read first, as the lookup below depends on it.
  reader.ReadInto(stat.stat, json["stat"]);
  const Json* value = json.Find("value");
  // An entry without a value key still counts as read, and its value is left untouched.
  if (!value) return true;
  // An unknown stat keeps its JSON text, so an explicit null is the text "null".
  const AnyTypedStat* known = TypedClientStats::GetStatByName(stat.stat);
  stat.value = known ? ReadKnown(*known, *value, reader) : Value::Of(value->Dump());
  return true;
}

// Anything but an array is refused and leaves the collection as it was. An array is merged, not
// swapped in: stats that it doesn't name stay.
bool ReadCollection(StatsCollection& collection, const Json& json, JsonReader& reader) {
  if (json.IsArray()) collection.UpdateStates(reader.Read<List<Stat>>(json));
  return json.IsArray();
}

/// The server's form, so that a record injected as an event reads back.
Json WriteCollection(const StatsCollection& collection) { return ToJson(collection.GetStats()); }

}  // namespace

TARVIL_REFLECT(Stat, Record) {
  TARVIL_FIELDS(stat, value);
  type.ReadWith<ReadStat>();
}

TARVIL_RECORD(StatJsonData, Record, stat, value)

TARVIL_REFLECT(StatsCollection) {
  TARVIL_FIELDS(dictStats);
  TARVIL_METHODS(Size, GetInt, GetBool, GetString);
  type.ReadWith<ReadCollection>();
  type.WriteWith<WriteCollection>();
}

String Stat::ToString() const { return stat + ": " + TextOf(value); }

List<Stat> StatsCollection::GetStats() const {
  auto stats = List<Stat>::Empty();
  for (const auto& [name, value] : dictStats) stats.Add({.stat = name, .value = value});
  return stats;
}

void StatsCollection::UpdateStates(const List<Stat>& stats) {
  // Goes in list order, so for a repeated name the last entry wins: money 1 followed by money 2
  // leaves 2.
  for (const Stat& stat : stats) UpdateState(stat.stat, stat.value);
}

void StatsCollection::UpdateStates(const Ref<StatsCollection>& other) {
  // A null source changes nothing. GetStats builds a separate list first, so the loop doesn't walk
  // the other dictionary while this one is written.
  if (other) UpdateStates(other->GetStats());
}

std::optional<int32_t> StatsCollection::GetInt(const String& statName) const { return ParseInt(GetString(statName)); }

std::optional<bool> StatsCollection::GetBool(const String& statName) const { return ParseBool(GetString(statName)); }

String StatsCollection::GetString(const String& statName) const { return TextOf(dictStats.Get(statName)); }

}  // namespace tarvil::inline network
