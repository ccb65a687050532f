#pragma once

#include <string_view>

#include "engine/base/text/string.h"

namespace tarvil::inline engine {

/// Small values kept between runs, in the persistent folder. A value survives a kill as soon as it is set. A damaged
/// file starts afresh; when no file can be kept, values last for the run. Main thread only.
class Preferences {
 public:
  // These give the fallback for a missing key and for a value of another kind.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static String GetString(std::string_view key, String fallback = "");

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool Has(std::string_view key);
  static void Remove(std::string_view key);

  /// Makes what was set survive a power cut too.
  static void Flush();
  /// Lets go of the file; the next use reads it again, as a new run would.
  static void Close();
};

}  // namespace tarvil::inline engine
