/*
 * Turns the loosely typed JSON of the servers into typed fields. ReadInPlace writes a value that
 * already has its field's kind straight into place, while ReadSpecial converts text into numbers,
 * flags and enumerations, and scalars into text. Both return true when the field is settled, even
 * if nothing was stored, and false to leave the value to other rules. Enumerations are read by
 * name only if they are in one mutex-guarded set, which Register extends while readers may be
 * looking into it.
 */
#include "network/json/custom_importers.h"

#include <cstring>
#include <mutex>
#include <set>
#include <utility>

#include "engine/base/core/log.h"
#include "engine/base/text/format.h"
#include "engine/base/text/text.h"
#include "network/records/metagame/shop.h"
#include "network/records/metagame/tournaments.h"
#include "network/records/social/clans.h"
#include "network/records/social/friends.h"
#include "network/records/social/groups.h"

namespace tarvil::inline network {
namespace {

using Kind = Type::Kind;

// Types are found by address, so this relies on TypeOf giving the same object for a type every
// time.
struct NamedEnums {
  std::mutex mutex;
  std::set<const Type*> types = {
      &TypeOf<BattleType>(),
      &TypeOf<ClanInviteType>(),
      &TypeOf<ClanMemberDeleteCauseType>(),
      &TypeOf<ClanEntryType>(),
      &TypeOf<ClanRoleType>(),
      &TypeOf<ClanHistoryRecordType>(),
      &TypeOf<GroupHistoryRecordType>(),
      &TypeOf<GroupMode>(),
      &TypeOf<PriceDataTypes>(),
      &TypeOf<FriendshipRequestEntityState>(),
      &TypeOf<TournamentState>(),
      &TypeOf<ChallengeType>(),
      &TypeOf<InviteDeleteCauseType>(),
  };
};

// Built on first use, so a Register call from another file's static initialiser finds the set
// already there.
NamedEnums& TheNamedEnums() {
  static NamedEnums enums;
  return enums;
}

bool IsReadByName(const Type& enumType) {
  const std::scoped_lock lock(TheNamedEnums().mutex);
  return TheNamedEnums().types.contains(&enumType);
}

template <class T>
bool Store(Instance target, T value) {
  *static_cast<T*>(target.address) = std::move(value);
  return true;
}

template <class T>
bool StoreNumber(Instance target, std::optional<T> number) {
  // Thrown before Store, so the field keeps its former value.
  if (!number) throw FormatError("Input string was not in a correct format.");
  return Store(target, *number);
}

bool StoreEnum(Instance target, const std::string& text) {
  // Text for an unlisted enumeration counts as settled: the field stays as it is and nothing is
  // logged.
  if (!IsReadByName(*target.type)) return true;
  const int32_t value = CustomImporters::ParseEnum(*target.type, text, true);
  // Four bytes are written whatever the enumeration, so a listed one needs a 32-bit underlying
  // type.
  std::memcpy(target.address, &value, sizeof value);
  return true;
}

// True when text meant for an optional of this element type is dropped, leaving the optional
// untouched; false sends it on to other rules.
bool IgnoresText(const Type& optionalValue) {
  if (optionalValue.Is(Kind::Enum)) return !IsReadByName(optionalValue);
  return optionalValue.Is(Kind::Float) || optionalValue.Is(Kind::Double);
}

bool ReadFromText(Instance target, const std::string& text) {
  switch (target.type->kind) {
    case Kind::Bool:
      return Store(target, text != "0");
    case Kind::Int32:
      return StoreNumber(target, ParseInt(text));
    case Kind::Int64:
      return StoreNumber(target, ParseLong(text));
    case Kind::Float:
      return StoreNumber(target, ParseFloat(text));
    case Kind::Double:
      return StoreNumber(target, ParseDouble(text));
    case Kind::Enum:
      return StoreEnum(target, text);
    case Kind::Optional:
      return IgnoresText(*target.type->element);
    default:
      return false;
  }
}

bool ReadAsText(Instance target, const Json& json) {
  if (json.IsBool()) return Store(target, ToText(json.AsBool()));
  // Whole numbers go before the general case because G15 keeps 15 digits: 1234567890123456789
  // would lose its last ones there.
  if (json.IsInteger()) return Store(target, FormatInvariant("{0}", json.AsInteger()));
  return json.IsNumber() && Store(target, FormatInvariant("{0:G15}", json.AsNumber()));
}

std::optional<int32_t> FindEnumValue(const Type& enumType, std::string_view text, bool ignoreCase) {
  // A number is taken without a look at the enumerators, so "7" gives 7 even if none has that
  // value.
  if (const auto number = ParseInt(text)) return number;
  int32_t combined = 0;
  for (const std::string& part : Split(text, ',')) {
    const auto found = std::ranges::find_if(enumType.enumerators, [name = Trim(part), ignoreCase](const auto& known) {
      return ignoreCase ? EqualsIgnoreCase(known.name, name) : known.name == name;
    });
    if (found == enumType.enumerators.end()) return std::nullopt;
    // Joined names are combined as bits: names worth 1 and 4 give 5. A single unknown name rejects
    // the whole text.
    combined |= found->value;
  }
  return combined;
}

/// Whether a value of a read text is of the very kind that `type` holds, so that no rule but the plain one applies: a
/// text as a text, a whole number in range as a number, a flag or a whole number as a flag.
bool FitsAsItIs(const Type& type, const JsonNode& json) {
  if (type.readJson) return false;
  switch (type.kind) {
    case Kind::Text:
      return json.IsText();
    case Kind::Bool:
      return json.GetKind() == Json::Kind::Bool || json.GetKind() == Json::Kind::Integer;
    case Kind::Int32:
      // 3000000000 is whole but beyond int32_t, so it is refused here rather than cut short by the
      // cast in StoreAsItIs.
      return json.GetKind() == Json::Kind::Integer && std::in_range<int32_t>(json.AsInteger());
    case Kind::Int64:
      return json.GetKind() == Json::Kind::Integer;
    default:
      return false;
  }
}

// Call it only after FitsAsItIs has said yes for the same type and value; the last case takes
// whatever is left to be an Int64.
void StoreAsItIs(Instance target, const JsonNode& json) {
  switch (target.type->kind) {
    case Kind::Text:
      Store(target, String(json.AsText()));
      return;
    case Kind::Bool:
      Store(target, json.GetKind() == Json::Kind::Bool ? json.AsBool() : json.AsInteger() == 1);
      return;
    case Kind::Int32:
      Store(target, static_cast<int32_t>(json.AsInteger()));
      return;
    default:
      Store(target, json.AsInteger());
      return;
  }
}

}  // namespace

bool ServerJsonReader::ReadInPlace(Instance target, const JsonNode& json) {
  // Most fields of an event are of these kinds, and an optional of one is made in its place.
  const Type& type = *target.type;
  // The fit is checked first because append makes the optional's value; a null or a misfit must
  // not leave one behind.
  if (type.Is(Kind::Optional) && !type.readJson && FitsAsItIs(*type.element, json)) {
    StoreAsItIs({type.element, type.sequence.append(target.address)}, json);
    return true;
  }
  if (!FitsAsItIs(type, json)) return false;
  StoreAsItIs(target, json);
  return true;
}

bool ServerJsonReader::ReadSpecial(Instance target, const Json& json) {
  if (json.IsText()) return ReadFromText(target, json.AsText());
  if (target.type->Is(Kind::Text)) return ReadAsText(target, json);
  // The same rule as in StoreAsItIs, so a flag reads alike from either form of JSON: 1 is true, 0
  // and 2 are false.
  return target.type->Is(Kind::Bool) && json.IsInteger() && Store(target, json.AsInteger() == 1);
}

void CustomImporters::Init() { TheNamedEnums(); }

void CustomImporters::Register(const Type& enumType) {
  const std::scoped_lock lock(TheNamedEnums().mutex);
  TheNamedEnums().types.insert(&enumType);
}

int32_t CustomImporters::ParseEnum(const Type& enumType, std::string_view value, bool ignoreCase) {
  if (const auto found = FindEnumValue(enumType, value, ignoreCase)) return *found;
  Log::Error("Requested value '{}' was not found. - Info -> {} - {} - {}", value, enumType.fullName, value,
             ToText(ignoreCase));
  return 0;
}

}  // namespace tarvil::inline network
