#pragma once

#include "engine/base/text/numbers.h"
#include "engine/base/time/date_time.h"

namespace tarvil::inline core {

/// Milliseconds since the start of 1970, UTC. The moments that it gives read in local time.
struct TimeStampUnix {
  /// 0 for a text that is not a number.
  explicit TimeStampUnix(std::string_view text) : timestamp(ParseLong(text).value_or(0)) {}

  static DateTime ConvertToTimeUnixMilliseconds(int64_t milliseconds) {
    return DateTime::FromUnixMilliseconds(milliseconds);
  }
  static DateTime ConvertToTimeUnixSeconds(int64_t seconds) { return DateTime::FromUnixSeconds(seconds); }
  static int64_t ConvertToUnixTimeSeconds(DateTime moment) { return moment.Ticks() / TimeSpan::kTicksPerSecond; }

  DateTime GetDateTime() const { return ConvertToTimeUnixMilliseconds(timestamp); }

  int64_t timestamp;
};

}  // namespace tarvil::inline core
