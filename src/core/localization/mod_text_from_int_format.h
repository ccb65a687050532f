#pragma once

#include "engine/base/text/string.h"

namespace tarvil::inline core {

struct ModTextFromIntFormat {
  /// The name of an upgraded item: every five levels make a version, and those between its modifications.
  static String GetModTextFromInt(const String& name, double level);
};

}  // namespace tarvil::inline core
