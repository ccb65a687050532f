#pragma once

#include <string_view>

#include "engine/reflect/json_mapping.h"

namespace tarvil::inline network {

/// Reads what the servers write. They are loose about kinds: numbers come as text, flags as 0 and 1, enumerations by
/// name. A value that fits no rule leaves its field as it is, and unknown keys are skipped. Only a text that is not a
/// number, in a numeric field, throws `FormatError`.
class ServerJsonReader : public JsonReader {
 private:
  bool ReadSpecial(Instance target, const Json& json) override;
  void OnMismatch(const Type&, const Json&) override {}
  void OnUnknownKey(const Type&, const JsonMember&) override {}
  bool LooksAtScalarsOnly() const override { return true; }
  bool ReadInPlace(Instance target, const JsonNode& json) override;
};

/// `FromJson<Ref<ClanData>>(Json::Parse(text))`
template <class T>
T FromJson(const Json& json) {
  return ServerJsonReader().Read<T>(json);
}

/// Which enumerations `ServerJsonReader` reads by name; the others take only numbers. Any thread may use it.
class CustomImporters {
 public:
  /// Lists the protocol's enumerations. First use does so too.
  static void Init();

  /// Adds one from a higher layer. The result lets a constant make the call, beside the `TARVIL_ENUM`.
  template <class T>
  static bool RegistryEnum() {
    Register(TypeOf<T>());
    return true;
  }

  template <class T>
  static T ParseEnumString(std::string_view input) {
    return static_cast<T>(ParseEnum(TypeOf<T>(), input, true));
  }
  /// Takes a name, a number, or names joined by commas. Anything else is logged, and gives 0.
  static int32_t ParseEnum(const Type& enumType, std::string_view value, bool ignoreCase);

 private:
  static void Register(const Type& enumType);
};

}  // namespace tarvil::inline network
