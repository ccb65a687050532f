#pragma once

#include "engine/reflect/reflect.h"

namespace tarvil::inline core {

/// Keeps a record's plain fields in the preferences, each under "[prefix.]Class.field". Other fields are skipped.
class PreferencesStorageRepository {
 public:
  using Setter = std::function<void(const std::string& key, const Value& value)>;
  using Getter = std::function<Value(const std::string& key, const Value& fallback)>;

  static PreferencesStorageRepository& Instance();

  template <class T>
  void Save(const T& record, std::string_view prefix = {}) const {
    SaveFields(ViewOf(record), prefix);
  }

  /// A field that is missing or damaged keeps the value that the class gives it.
  template <class T>
  T Load(std::string_view prefix = {}) const {
    T record{};
    LoadFields(ViewOf(record), prefix);
    return record;
  }

  template <class T>
  static std::string GetKey(std::string_view prefix, std::string_view fieldName) {
    return GetKey(TypeOf<T>(), prefix, fieldName);
  }

  /// `write(key, value)`
  template <class T>
  void AddSetter(auto write) {
    setters[&TypeOf<T>()] = [write](const std::string& key, const Value& value) { write(key, value.As<T>()); };
  }

  /// `read(key, fallback)`
  template <class T>
  void AddGetter(auto read) {
    getters[&TypeOf<T>()] = [read](const std::string& key, const Value& fallback) {
      return Value::Of<T>(read(key, fallback.As<T>()));
    };
  }

  // Empty for a type without an encoding.
  Setter GetSetter(const Type& type) const;
  Getter GetGetter(const Type& type) const;

 private:
  PreferencesStorageRepository();

  static std::string GetKey(const Type& type, std::string_view prefix, std::string_view fieldName);
  void SaveFields(engine::Instance record, std::string_view prefix) const;
  void LoadFields(engine::Instance record, std::string_view prefix) const;

  std::map<const Type*, Setter> setters;
  std::map<const Type*, Getter> getters;
};

}  // namespace tarvil::inline core
