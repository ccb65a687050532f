/*
 * Converts between JSON and reflected values by switching on the kind of the target's type.
 * Reading goes through `Read`, which skips null and reports a mismatch, to `TryRead`, which tries
 * the reader's special forms, the type's own form and then the ordinary one. Kinds that hold other
 * values share templates for built `Json` and for `JsonNode`, and these call back into `Read` or
 * `TryRead` for their contents. Writing is a separate recursion through `ToJson`.
 */
#include "engine/reflect/json_mapping.h"

#include <charconv>
#include <utility>

#include "engine/reflect/value.h"

namespace tarvil::inline engine {
namespace {

using Kind = Type::Kind;

// The cast is unchecked: callers pick `T` from the type's kind.
template <class T>
T& At(Instance instance) {
  return *static_cast<T*>(instance.address);
}

template <class T>
bool ReadInteger(Instance target, const Json& json) {
  // Tests the range before the cast, so 3000000000 for an `int32_t` is refused and the target
  // keeps its value.
  if (!json.IsInteger() || !std::in_range<T>(json.AsInteger())) return false;
  At<T>(target) = static_cast<T>(json.AsInteger());
  return true;
}

template <class T>
bool ReadNumber(Instance target, const Json& json) {
  if (json.IsNumber()) At<T>(target) = static_cast<T>(json.AsNumber());
  return json.IsNumber();
}

// A number is taken without looking for an enumerator of that value. For flags, a list is joined
// bit by bit: items worth 1 and 4 give 5, an empty list gives 0, and one unknown item fails the
// whole list.
std::optional<int32_t> EnumValue(const Type& type, const Json& json) {
  if (json.IsInteger() && std::in_range<int32_t>(json.AsInteger())) return json.AsInteger();
  if (json.IsArray() && type.isFlags) {
    int32_t all = 0;
    for (const Json& item : json.Items()) {
      const auto flag = EnumValue(type, item);
      if (!flag) return std::nullopt;
      all |= *flag;
    }
    return all;
  }
  for (const Type::Enumerator& enumerator : type.enumerators) {
    if (json.IsText() && json.AsText() == enumerator.name) return enumerator.value;
  }
  return std::nullopt;
}

bool ReadEnum(Instance target, const Json& json) {
  const auto value = EnumValue(*target.type, json);
  // The enumeration's C++ type is not known here, so its four bytes are copied; `ToJson` reads
  // them back the same way.
  if (value) std::memcpy(target.address, &*value, sizeof *value);
  return value.has_value();
}

/// Keys are texts in JSON, also those of a map by number.
Json KeyAsValue(const Type& keyType, std::string_view text, uint32_t origin) {
  int64_t number = 0;
  const char* end = text.data() + text.size();
  // The whole key must be digits, with an optional minus: "12" becomes 12, but "12a" stays a text.
  // A map keyed by text keeps "12" as a text too.
  const bool isNumber = !text.empty() && std::from_chars(text.data(), end, number).ptr == end;
  Json key = isNumber && !keyType.Is(Kind::Text) ? Json(number) : Json(text);
  key.origin = origin;
  return key;
}

uint32_t OriginOf(const Json& json) { return json.origin; }
uint32_t OriginOf(const JsonNode&) { return 0; }

/// Calls `visit(key, value, entry)`, where `entry()` gives the member whole, for an unknown key.
template <class Visit>
void ForEachEntry(const Json& json, Visit&& visit) {
  for (const JsonMember& entry : json.Members()) {
    visit(std::string_view(entry.key), entry.value, [&]() -> const JsonMember& { return entry; });
  }
}
// The member is built as `Json` only if `entry()` is called, so known keys cost no building here.
template <class Visit>
void ForEachEntry(const JsonNode& json, Visit&& visit) {
  json.ForEachMember([&](std::string_view key, const JsonNode& value) {
    visit(key, value, [&] { return JsonMember{std::string(key), value.ToJson()}; });
  });
}

// Wrapping kinds are described by what they hold, so an optional list of numbers reads in the
// message as the list itself.
std::string Expected(const Type& type) {
  switch (type.kind) {
    case Kind::Bool:
      return std::string(Describe(Json::Kind::Bool));
    case Kind::Int32:
    case Kind::Int64:
      return std::string(Describe(Json::Kind::Integer));
    case Kind::Float:
    case Kind::Double:
      return std::string(Describe(Json::Kind::Fraction));
    case Kind::Text:
      return std::string(Describe(Json::Kind::Text));
    case Kind::List:
      return "a list of " + type.element->name;
    case Kind::Optional:
    case Kind::Ref:
    case Kind::Handle:
      return Expected(*type.element);
    case Kind::Enum: {
      std::string names = "one of";
      for (const Type::Enumerator& enumerator : type.enumerators) names += " " + enumerator.name;
      return type.isDescribed ? names : type.name + ", which is not reflected";
    }
    default:
      return type.isDescribed || type.Is(Kind::Map) ? type.name : type.name + ", which is not reflected";
  }
}

Json MembersToJson(Instance object) {
  if (!object.type->isDescribed) throw TypeError(object.type->name + " is not reflected.");
  Json::Object members;
  for (const Member* member : object.type->Members()) {
    if (!member->isStored) continue;
    // A stored property goes through its getter; the returned `Value` lives until `ToJson` has
    // finished with its view.
    members.push_back({member->name, ToJson(member->IsField() ? member->At(object) : member->Get(object).View())});
  }
  return members;
}

Json ListToJson(Instance list) {
  const Type::Sequence& sequence = list.type->sequence;
  // An absent list is written as null and an empty one as `[]`. Reading keeps the difference, as
  // null leaves the target alone while `[]` renews it.
  if (sequence.isAbsent(list.address)) return nullptr;
  Json::Array items;
  for (size_t i = 0; i < sequence.count(list.address); ++i) {
    items.push_back(ToJson(Instance{list.type->element, sequence.at(list.address, i)}));
  }
  return items;
}

Json MapToJson(Instance map) {
  Json::Object members;
  map.type->mapping.forEach(map.address, [&](const void* key, void* value) {
    const Json name = ToJson(Instance{map.type->key, const_cast<void*>(key)});
    // Keys must be texts in JSON, so the number 7 is written as "7", which `KeyAsValue` turns back
    // into 7.
    members.push_back({name.IsText() ? name.AsText() : name.Dump(), ToJson(Instance{map.type->element, value})});
  });
  return members;
}

}  // namespace

void JsonReader::Read(Instance target, const Json& json) {
  // A derived reader's `OnMismatch` may return instead of throwing; reading then goes on with the
  // next value.
  if (!json.IsNull() && !TryRead(target, json)) OnMismatch(*target.type, json);
}

void JsonReader::Read(Instance target, const JsonNode& json) {
  if (!json.IsNull() && !TryRead(target, json)) OnMismatch(*target.type, json.ToJson());
}

bool JsonReader::TryRead(Instance target, const Json& json) {
  // The order matters: the reader can override a type's own form, and a `readJson` that returns
  // false falls through to the ordinary form.
  if (ReadSpecial(target, json)) return true;
  if (target.type->readJson && target.type->readJson(target.address, json, *this)) return true;
  switch (target.type->kind) {
    case Kind::Bool:
      if (json.IsBool()) At<bool>(target) = json.AsBool();
      return json.IsBool();
    case Kind::Int32:
      return ReadInteger<int32_t>(target, json);
    case Kind::Int64:
      return ReadInteger<int64_t>(target, json);
    case Kind::Float:
      return ReadNumber<float>(target, json);
    case Kind::Double:
      return ReadNumber<double>(target, json);
    case Kind::Text:
      if (json.IsText()) At<String>(target) = json.AsText();
      return json.IsText();
    case Kind::Enum:
      return ReadEnum(target, json);
    default:
      return TryReadHolder(target, json);
  }
}

bool JsonReader::TryRead(Instance target, const JsonNode& json) {
  // A single value costs no more built than it does where it lies, and every rule reads it so.
  if (!json.IsContainer() && ReadInPlace(target, json)) return true;
  // Lists and maps are built first if the reader may want to see them whole or if the type has its
  // own form, since both hooks take a `Json`.
  if (!json.IsContainer() || !LooksAtScalarsOnly() || target.type->readJson) return TryRead(target, json.ToJson());
  return TryReadHolder(target, json);
}

template <class Node>
bool JsonReader::TryReadHolder(Instance target, const Node& json) {
  switch (target.type->kind) {
    case Kind::Optional:
      return ReadOptional(target, json);
    case Kind::Ref:
      return ReadRef(target, json);
    case Kind::List:
      return ReadList(target, json);
    case Kind::Map:
      return ReadMap(target, json);
    case Kind::Class:
      // A class that was never described is a mismatch, rather than an object without fields.
      if (!json.IsObject() || !target.type->isDescribed) return false;
      ReadMembersOf(target, json);
      return true;
    default:
      return false;
  }
}

// Goes straight to the members, so a type's own `readJson` can call it; `Read` on the same object
// would lead back into that `readJson`.
void JsonReader::ReadMembers(Instance object, const Json& json) { ReadMembersOf(object, json); }

template <class Node>
void JsonReader::ReadMembersOf(Instance object, const Node& json) {
  ForEachEntry(json, [&](std::string_view key, const Node& value, const auto& entry) {
    const Member* member = object.type->FindMember(key);
    // A member that is not stored counts as unknown, even though it is reflected. If the handler
    // returns, the key is skipped.
    if (!member || !member->isStored) return OnUnknownKey(*object.type, entry());
    if (value.IsNull()) return;

    if (member->IsField()) {
      Read(member->At(object), value);
    } else {
      // Starts from the property's present value, so an object that names only some members keeps
      // the others. A property without a getter starts from its type's default.
      const Value read = member->CanRead() ? member->Get(object) : Value::Default(*member->type);
      Read(read.View(), value);
      member->Set(object, read);
    }
    // A reader that takes a text's lists and maps where they lie has nothing to do here.
    if constexpr (std::is_same_v<Node, Json>) OnMemberRead(*member, value);
  });
}

template <class Node>
bool JsonReader::ReadRef(Instance target, const Node& json) {
  if (!target.type->element->lifetime.create) return false;
  RefBase fresh;
  // Reads into a new object, so a failure leaves the old reference in place. Nothing is merged:
  // members missing from the JSON have the new object's values, and other holders of the old
  // object see no change.
  if (!TryRead(target.type->Emplace(fresh, *target.type->element), json)) return false;
  At<RefBase>(target) = std::move(fresh);
  return true;
}

template <class Node>
bool JsonReader::ReadOptional(Instance target, const Node& json) {
  // The inner value is read apart and assigned only on success, so a mismatch does not disturb
  // what the optional held.
  const Value value = Value::Default(*target.type->element);
  if (!TryRead(value.View(), json)) return false;
  target.type->Assign(target.address, value.View());
  return true;
}

template <class Node>
bool JsonReader::ReadList(Instance target, const Node& json) {
  if (!json.IsArray()) return false;
  const Type::Sequence& sequence = target.type->sequence;
  // Renewed only once the JSON is known to be an array. The new items replace the old ones, and a
  // null item still takes its place, as `append` made it.
  sequence.renew(target.address);
  ForEachItem(json, [&](const Node& item) { Read({target.type->element, sequence.append(target.address)}, item); });
  return true;
}

template <class Node>
bool JsonReader::ReadMap(Instance target, const Node& json) {
  if (!json.IsObject()) return false;
  const Type& type = *target.type;
  type.mapping.clear(target.address);
  ForEachMember(json, [&](std::string_view key, const Node& value) {
    const Value keyValue = Value::Default(*type.key);
    // Keys pass through `Read` like other values, so enumeration names and special forms work as
    // keys. The key borrows the origin of its value, which places an error about it in the
    // document.
    Read(keyValue.View(), KeyAsValue(*type.key, key, OriginOf(value)));
    Read({type.element, type.mapping.insert(target.address, keyValue.View().address)}, value);
  });
  return true;
}

void JsonReader::OnMismatch(const Type& type, const Json& json) {
  // Single values are quoted in the message; lists and objects, which may be long, are named only
  // by kind.
  const bool isShort = !json.IsArray() && !json.IsObject();
  throw DocumentError(json, fmt::format("expected {}, found {}", Expected(type),
                                        isShort ? json.Dump() : std::string(Describe(json.GetKind()))));
}

void JsonReader::OnUnknownKey(const Type& type, const JsonMember& entry) {
  std::string known;
  for (const Member* member : type.Members()) {
    if (member->isStored) known += " " + member->name;
  }
  throw DocumentError(entry.value, fmt::format("{} has no field {}; it has:{}", type.name, entry.key, known));
}

Json ToJson(Instance value) {
  if (!value) return nullptr;
  // A type's own form comes before its kind, so even a kind that the switch refuses, such as a
  // handle, can be written with one.
  if (value.type->writeJson) return value.type->writeJson(value.address);
  switch (value.type->kind) {
    case Kind::Bool:
      return At<bool>(value);
    case Kind::Int32:
    case Kind::Enum: {
      int32_t number;
      std::memcpy(&number, value.address, sizeof number);
      return number;
    }
    case Kind::Int64:
      return At<int64_t>(value);
    case Kind::Float:
      return At<float>(value);
    case Kind::Double:
      return At<double>(value);
    case Kind::Text:
      return At<String>(value);
    case Kind::Optional:
    case Kind::Ref:
    case Kind::Any:
      // An empty wrapper unwraps to an empty instance, which the first check turns into null.
      return ToJson(value.type->Unwrap(value.address));
    case Kind::List:
      return ListToJson(value);
    case Kind::Map:
      return MapToJson(value);
    case Kind::Class:
      return MembersToJson(value);
    default:
      throw TypeError(value.type->name + " cannot be written as JSON.");
  }
}

}  // namespace tarvil::inline engine
