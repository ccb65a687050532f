#pragma once

#include "engine/base/text/string.h"

namespace tarvil::inline network {

class PrettyJson {
 public:
  /// JSON for logs and debug windows passes through here. It is shown as it came.
  static String FormatJson(String text) { return text; }
};

}  // namespace tarvil::inline network
