/*
 * Stores records field by field in the preferences. Reflection walks the members, and two maps
 * keyed by type supply the function that writes or reads each value; the constructor fills both,
 * so a type needs an entry in each to survive a round trip. Saving and loading build keys through
 * the same function, which is how one finds what the other wrote.
 */
#include "core/settings/preferences_storage_repository.h"

#include "engine/base/time/date_time.h"
#include "engine/platform/preferences.h"

namespace tarvil::inline core {
namespace {

constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm:ss";

void SetBool(std::string_view key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }

bool GetBool(std::string_view key, bool fallback) {
  // -1 marks a missing key. It and every number but 0 and 1 give the fallback, so a stored 7
  // counts as damaged.
  const int stored = Preferences::GetInt(key, -1);
  return stored == 0 || stored == 1 ? stored == 1 : fallback;
}

// The format ends at seconds and names no zone, so fractions of a second are dropped.
void SetDate(std::string_view key, DateTime value) {
  Preferences::SetString(key, value.ToLocal().ToString(kDateFormat));
}

DateTime GetDate(std::string_view key, DateTime fallback) {
  return DateTime::ParseExact(Preferences::GetString(key), kDateFormat).value_or(fallback);
}

}  // namespace

PreferencesStorageRepository& PreferencesStorageRepository::Instance() {
  static PreferencesStorageRepository instance;
  return instance;
}

PreferencesStorageRepository::PreferencesStorageRepository() {
  AddSetter<String>(&Preferences::SetString);
  AddGetter<String>(&Preferences::GetString);
  AddSetter<int32_t>(&Preferences::SetInt);
  AddGetter<int32_t>(&Preferences::GetInt);
  AddSetter<float>(&Preferences::SetFloat);
  AddGetter<float>(&Preferences::GetFloat);
  AddSetter<bool>(&SetBool);
  AddGetter<bool>(&GetBool);
  AddSetter<DateTime>(&SetDate);
  AddGetter<DateTime>(&GetDate);
}

PreferencesStorageRepository::Setter PreferencesStorageRepository::GetSetter(const Type& type) const {
  const auto found = setters.find(&type);
  return found == setters.end() ? nullptr : found->second;
}

PreferencesStorageRepository::Getter PreferencesStorageRepository::GetGetter(const Type& type) const {
  const auto found = getters.find(&type);
  return found == getters.end() ? nullptr : found->second;
}

std::string PreferencesStorageRepository::GetKey(const Type& type, std::string_view prefix,
                                                 std::string_view fieldName) {
  // Prefix "a", class "B" and field "c" give "a.B.c"; an empty prefix gives "B.c". Renaming a
  // class or field leaves its stored value behind under the old key.
  return fmt::format("{}{}{}.{}", prefix, prefix.empty() ? "" : ".", type.name, fieldName);
}

void PreferencesStorageRepository::SaveFields(engine::Instance record, std::string_view prefix) const {
  for (const Member* field : record.type->Members()) {
    if (!field->IsField()) continue;
    if (const Setter set = GetSetter(*field->type)) set(GetKey(*record.type, prefix, field->name), field->Get(record));
  }
  Preferences::Flush();
}

void PreferencesStorageRepository::LoadFields(engine::Instance record, std::string_view prefix) const {
  for (const Member* field : record.type->Members()) {
    if (!field->IsField()) continue;
    if (const Getter get = GetGetter(*field->type)) {
      // The field's present value is the fallback, so the record must already hold its defaults.
      field->Set(record, get(GetKey(*record.type, prefix, field->name), field->Get(record)));
    }
  }
}

}  // namespace tarvil::inline core
