#pragma once

#include <optional>

#include "engine/base/text/string.h"
#include "engine/base/time/date_time.h"

namespace tarvil::ui {

struct TimeSpanToStringFormater {
  /// The two largest units, in words: "01 h. 02 min. ".
  static String GetLocalizedTimeStringCut(double seconds);
  /// "25:00:00"
  static String GetLocalizedTimeString(double seconds);
  /// The parts that are not zero: "1:5:3".
  static String CreateTimeStringFromTimeSpan(TimeSpan span);
};

struct ConverterUtils {
  static DateTime UnixSecondsToLocalDateTime(int64_t seconds) { return DateTime::FromUnixSeconds(seconds); }
  static std::optional<DateTime> OptionalUnixSecondsToLocalDateTime(std::optional<int64_t> seconds);
};

}  // namespace tarvil::ui
