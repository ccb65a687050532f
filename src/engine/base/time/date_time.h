#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace tarvil::inline engine {

/// A length of time in ticks of 100 ns. Wild values from outside stop at about 12,000 years either way.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(std::clamp(ticks, -kMaxTicks, kMaxTicks)); }
  // These round to whole milliseconds.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }

  constexpr int64_t Ticks() const { return ticks; }

  // The parts as a clock shows them; negative for a negative span.
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

  double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  /// By default "[-][d.]hh:mm:ss[.fffffff]". A format uses the letters d, h, m, s and f, as in "mm\\:ss".
  std::string ToString(std::string_view format = {}) const;

  TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks + other.ticks); }
  TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks - other.ticks); }
  TimeSpan operator-() const { return FromTicks(-ticks); }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  static constexpr int64_t kMaxTicks = 4'000'000'000'000'000'000;

  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

  int64_t ticks = 0;
};

/// A moment as a calendar and a clock show it.
struct CalendarTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const CalendarTime&) const = default;
};

/// A moment in the years 1 to 9999; by default the start of 1970, UTC. It reads in the device's time zone, unless made
/// by `ToUtc`. Comparisons and differences are of the moments, whatever the zone.
class DateTime {
 public:
  DateTime() = default;
  /// `WallClock::Now()`
  static DateTime Now();
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static DateTime FromLocal(const CalendarTime& calendar);
  static DateTime FromUtc(const CalendarTime& calendar);
  /// A local time written exactly in `format`, which may use y, M, d, H, m and s as numbers.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

  int64_t UnixSeconds() const;
  /// Ticks of 100 ns since the start of 1970, UTC.
  int64_t Ticks() const { return ticks; }

  DateTime ToUtc() const { return {ticks, true}; }
  DateTime ToLocal() const { return {ticks, false}; }
  CalendarTime Calendar() const;

  /// A format uses the letters y, M, d, H, h, m, s, f and t, as in "dd.MM.yy"; the rest, and what is quoted or follows
  /// a backslash, stands for itself. "d", "t", "T", "g" and "G" alone are the current culture's forms; "G" is the
  /// default.
  std::string ToString(std::string_view format = {}) const;

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime operator+(TimeSpan span) const { return {ticks + span.Ticks(), isUtc}; }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  DateTime(int64_t ticks, bool isUtc);

  int64_t ticks = 0;
  bool isUtc = false;
};

std::ostream& operator<<(std::ostream& out, TimeSpan span);
std::ostream& operator<<(std::ostream& out, DateTime moment);

/// The time of day: the system's, unless a test takes it in hand. Any thread may use it.
class WallClock {
 public:
  static DateTime Now();

  /// Stops the clock at `moment`; only `Advance` moves it from there.
  static void Freeze(DateTime moment);
  /// Moves the clock, whether it is frozen or running.
  static void Advance(TimeSpan span);
  /// Back to the system's time.
  static void Reset();
};

}  // namespace tarvil::inline engine
