#pragma once

#include <string>

namespace tarvil::inline engine {

/// How numbers and dates are written. `Culture()` is the invariant one; `Culture{.groupSeparator = " "}` varies it.
struct Culture {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  std::string dateFormat = "MM/dd/yyyy";

  /// For a locale name such as "ru_RU".
  static Culture Of(const std::string& locale);

  /// What formats use when they are given no culture. Invariant until the program sets the device's, which it does
  /// before it starts any thread.
  static const Culture& Current();
  static void SetCurrent(Culture culture);
};

}  // namespace tarvil::inline engine
