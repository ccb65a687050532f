/*
 * Splits a level into a version and a modification, five levels to a version and both counted from
 * 1, and formats them with the name.
 */
#include "core/localization/mod_text_from_int_format.h"

#include "core/localization/localization.h"
#include "engine/base/text/format.h"

namespace tarvil::inline core {

String ModTextFromIntFormat::GetModTextFromInt(const String& name, double level) {
  constexpr double kLevelsPerVersion = 5;
  // Level 12 gives 12 / 5 + 1 = 3.4, cut to version 3, and modification 2 + 1 = 3; level 5 starts
  // version 2 at modification 1.
  const auto version = static_cast<int32_t>(level / kLevelsPerVersion + 1);
  const auto modification = static_cast<int32_t>(std::fmod(level, kLevelsPerVersion) + 1);
  return Format(Localization::GetInventory("name_ver_mod"), name, version, modification);
}

}  // namespace tarvil::inline core
