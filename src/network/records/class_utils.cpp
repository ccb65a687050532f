/*
 * Copies members between two reflected records by name, whatever their classes. Both public routes
 * go through `ForEachSharedMember`, which picks the pairs, and `Store`, which bridges optional and
 * plain types. They differ in what they do with absent values and with failures.
 */
#include "network/records/class_utils.h"

#include "engine/base/core/log.h"
#include "engine/reflect/value.h"

namespace tarvil::inline network {
namespace {

/// Visits the fields, then the properties, that both records have. A derived value has nothing to copy into.
void ForEachSharedMember(Instance destination, Instance source, const auto& visit) {
  if (!destination || !source) ThrowNull("An absent record was merged.");
  // Fields come first, so a property setter runs when the plain fields are already in place.
  for (const Member::Kind kind : {Member::Kind::Field, Member::Kind::Property}) {
    for (const Member* from : source.type->Members()) {
      if (from->kind != kind || !from->CanRead()) continue;
      const Member* to = destination.type->FindMember(from->name);
      if (to && to->kind == kind && to->CanWrite()) visit(*to, *from);
    }
  }
}

// An optional `team` of 2 is unwrapped and stored in a plain `int32_t` as 2, while an absent one
// becomes the member type's default. That last case comes from `CopyAll`, since `CopyPresent` has
// already skipped absent values.
void Store(const Member& member, Instance destination, const Value& value) {
  const bool needsUnwrapping = value.GetType()->Is(Type::Kind::Optional) && !member.type->Is(Type::Kind::Optional);
  if (!needsUnwrapping) return member.Set(destination, value);
  member.Set(destination, value.IsAbsent() ? Value::Default(*member.type) : Value(value.Unwrap()));
}

}  // namespace

void ClassUtils::CopyPresent(Instance destination, Instance source) {
  ForEachSharedMember(destination, source, [&](const Member& to, const Member& from) {
    // The try covers a single member, so a failure ends neither the loop nor undoes the copies
    // already made.
    try {
      if (const Value value = from.Get(source); !value.IsAbsent()) Store(to, destination, value);
    } catch (const std::exception& error) {
      Log::Error("{} {} - {}", error.what(), destination.type->fullName, to.name);
    }
  });
}

void ClassUtils::CopyAll(Instance destination, Instance source) {
  ForEachSharedMember(destination, source,
                      [&](const Member& to, const Member& from) { Store(to, destination, from.Get(source)); });
}

}  // namespace tarvil::inline network
