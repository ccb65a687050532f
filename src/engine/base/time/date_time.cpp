/*
 * Keeps spans and moments as counts of 100 ns ticks, held inside fixed limits, and turns them into
 * text and calendar parts and back. Writing and parsing share one path: SplitFormat cuts a format
 * into fields and literal text, and FieldOf ties a field letter to its place in a CalendarTime.
 * Calendar conversions go through the C library in whole seconds, so fractions are written from
 * the ticks. The clock's state is one object behind a mutex.
 */
#include "engine/base/time/date_time.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <ostream>
#include <vector>

#include <fmt/format.h>

#include "engine/base/core/errors.h"
#include "engine/base/text/culture.h"

namespace tarvil::inline engine {
namespace {

constexpr int64_t kFirstSecond = -62'135'596'800;  // 0001-01-01
constexpr int64_t kLastSecond = 253'402'300'799;   // 9999-12-31
constexpr int kTmBaseYear = 1900;
constexpr size_t kFractionDigits = 7;

// Rounds down rather than towards zero, for a divisor above zero: 1.5 s before 1970 is -15,000,000
// ticks and belongs to second -2, not -1.
int64_t FloorDivide(int64_t value, int64_t divisor) { return value / divisor - (value % divisor < 0 ? 1 : 0); }

// A tm counts months from 0 and years from 1900; -1 for daylight saving leaves mktime to find out
// whether it applies.
std::tm ToTm(const CalendarTime& calendar) {
  return {.tm_sec = calendar.second,
          .tm_min = calendar.minute,
          .tm_hour = calendar.hour,
          .tm_mday = calendar.day,
          .tm_mon = calendar.month - 1,
          .tm_year = calendar.year - kTmBaseYear,
          .tm_isdst = -1};
}

/// A piece of a format: a run of one field letter, or text that stands for itself.
struct Piece {
  std::string_view text;
  bool isField = false;
};

// The pieces are views into `format`, which must outlive them. "yyyy-MM" gives the field "yyyy",
// the text "-" and the field "MM".
std::vector<Piece> SplitFormat(std::string_view format, std::string_view fieldLetters) {
  std::vector<Piece> pieces;
  for (size_t at = 0; at < format.size();) {
    const char first = format[at];
    if (first == '\'' || first == '"') {
      const size_t end = format.find(first, at + 1);
      if (end == std::string_view::npos) throw FormatError(fmt::format("A quote is left open in \"{}\".", format));
      pieces.push_back({format.substr(at + 1, end - at - 1)});
      at = end + 1;
    } else if (first == '\\') {
      // A backslash at the very end adds an empty piece, and the step of two then ends the loop.
      pieces.push_back({format.substr(at + 1, 1)});
      at += 2;
    } else {
      pieces.push_back({format.substr(at, format.find_first_not_of(first, at) - at),
                        fieldLetters.find(first) != std::string_view::npos});
      at += pieces.back().text.size();
    }
  }
  return pieces;
}

std::string Padded(int value, size_t width) { return fmt::format("{:0{}}", value, width); }

// Cut, not rounded, and counted up from the second below: -15,000,000 ticks leave 5,000,000, so
// three digits give "500". More than seven letters still give seven digits.
std::string FractionOfSecond(int64_t ticks, size_t digits) {
  const int64_t rest = ticks - FloorDivide(ticks, TimeSpan::kTicksPerSecond) * TimeSpan::kTicksPerSecond;
  return Padded(static_cast<int>(rest), kFractionDigits).substr(0, digits);
}

// Gives a reference, so that ReadField can store through it. Both 'H' and 'h' end in the default.
int& FieldOf(CalendarTime& calendar, char letter) {
  switch (letter) {
    case 'y':
      return calendar.year;
    case 'M':
      return calendar.month;
    case 'd':
      return calendar.day;
    case 'm':
      return calendar.minute;
    case 's':
      return calendar.second;
    default:
      return calendar.hour;
  }
}

std::string WriteField(std::string_view field, CalendarTime calendar, int64_t ticks) {
  const char letter = field.front();
  if (letter == 'f') return FractionOfSecond(ticks, field.size());
  if (letter == 't') return std::string(calendar.hour < 12 ? "AM" : "PM").substr(0, field.size());
  // Hour 0 becomes 12 and hour 13 becomes 1.
  if (letter == 'h') return Padded((calendar.hour + 11) % 12 + 1, field.size());
  if (letter == 'y' && field.size() <= 2) return Padded(calendar.year % 100, field.size());
  return Padded(FieldOf(calendar, letter), field.size());
}

/// Takes a field's digits off the front of `text`: as many as it has letters, or one or two for a single letter.
bool ReadField(std::string_view field, std::string_view& text, CalendarTime& calendar) {
  constexpr int kCentury = 2000;
  const std::string_view digits = text.substr(0, std::max<size_t>(field.size(), 2));
  // An unsigned type makes from_chars refuse a minus sign.
  uint16_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  const size_t length = end - digits.data();
  // Two letters need two digits: "MM" refuses "7.", which "M" reads as 7.
  if (error != std::errc() || length < field.size()) return false;
  FieldOf(calendar, field.front()) = field == "yy" ? kCentury + value : value;
  text.remove_prefix(length);
  return true;
}

// ParseExact does not come through here, so a lone "d" is a day number there but the culture's
// date when writing.
std::string ExpandStandardFormat(std::string_view format) {
  const std::string& date = Culture::Current().dateFormat;
  if (format.empty() || format == "G") return date + " HH:mm:ss";
  if (format == "g") return date + " HH:mm";
  if (format == "d") return date;
  if (format == "t") return "HH:mm";
  if (format == "T") return "HH:mm:ss";
  return std::string(format);
}

struct ClockSetting {
  std::mutex mutex;
  std::optional<DateTime> frozenAt;
  TimeSpan shift;
};
// Initialised before any code runs, so that other static initialisers can already ask the time.
// The mutex guards both other members.
constinit ClockSetting clockSetting;

DateTime SystemTime() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime() + TimeSpan::FromTicks(sinceEpoch.count());
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  // Whole milliseconds, so that multiplying back cannot pass the limit of ticks.
  constexpr int64_t kLimitMilliseconds = kMaxTicks / kTicksPerMillisecond;
  constexpr auto kLimit = static_cast<double>(kLimitMilliseconds);
  // The clamp would let NaN through to llround, which has no defined answer for it. Infinities
  // stop at the limit.
  if (std::isnan(milliseconds)) return {};
  return FromTicks(std::llround(std::clamp(milliseconds, -kLimit, kLimit)) * kTicksPerMillisecond);
}

std::string TimeSpan::ToString(std::string_view format) const {
  // The parts are written without a sign, and only the default form puts the minus in front: -25
  // hours gives "-1.01:00:00".
  const TimeSpan length = FromTicks(std::abs(ticks));
  if (format.empty()) {
    return (ticks < 0 ? "-" : "") + (Days() != 0 ? length.ToString("d.") : "") +
           length.ToString(ticks % kTicksPerSecond != 0 ? "hh:mm:ss.fffffff" : "hh:mm:ss");
  }

  CalendarTime parts{
      .day = length.Days(), .hour = length.Hours(), .minute = length.Minutes(), .second = length.Seconds()};
  std::string result;
  for (const auto& [text, isField] : SplitFormat(format, "dhmsf")) {
    if (!isField) {
      result += text;
    } else if (text.front() == 'f') {
      result += FractionOfSecond(length.ticks, text.size());
    } else {
      result += Padded(FieldOf(parts, text.front()), text.size());
    }
  }
  return result;
}

// The clamp also keeps sums in range: a moment is below 2.6e18 ticks and a span at most 4e18, so
// operator+ stays under the int64_t limit of about 9.2e18.
DateTime::DateTime(int64_t ticks, bool isUtc)
    : ticks(std::clamp(ticks, kFirstSecond * TimeSpan::kTicksPerSecond, kLastSecond * TimeSpan::kTicksPerSecond)),
      isUtc(isUtc) {}

DateTime DateTime::Now() { return WallClock::Now(); }
DateTime DateTime::FromUnixSeconds(int64_t seconds) { return DateTime().AddSeconds(static_cast<double>(seconds)); }

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  return DateTime() + TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::FromLocal(const CalendarTime& calendar) {
  std::tm parts = ToTm(calendar);
  return FromUnixSeconds(std::mktime(&parts));
}

DateTime DateTime::FromUtc(const CalendarTime& calendar) {
  std::tm parts = ToTm(calendar);
  // timegm reads the parts as UTC; ToUtc changes only how the moment reads, not the moment.
  return FromUnixSeconds(timegm(&parts)).ToUtc();
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
  CalendarTime calendar;
  for (const Piece& piece : SplitFormat(format, "yMdHms")) {
    if (piece.isField) {
      if (!ReadField(piece.text, text, calendar)) return std::nullopt;
    } else {
      if (!text.starts_with(piece.text)) return std::nullopt;
      text.remove_prefix(piece.text.size());
    }
  }
  // timegm carries impossible dates over, so 30 February 2023 comes back as 2 March and is
  // refused. The check is made in UTC, which skips no hours for daylight saving.
  const bool exists = FromUtc(calendar).Calendar() == calendar;
  if (!text.empty() || !exists) return std::nullopt;
  return FromLocal(calendar);
}

int64_t DateTime::UnixSeconds() const { return FloorDivide(ticks, TimeSpan::kTicksPerSecond); }

CalendarTime DateTime::Calendar() const {
  // Rounded down, so half a second before 1970 is second -1 and shows as 23:59:59 in UTC.
  const std::time_t seconds = UnixSeconds();
  std::tm parts{};
  (isUtc ? gmtime_r : localtime_r)(&seconds, &parts);
  return {parts.tm_year + kTmBaseYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string DateTime::ToString(std::string_view format) const {
  const std::string expanded = ExpandStandardFormat(format);
  const CalendarTime calendar = Calendar();
  std::string result;
  for (const auto& [text, isField] : SplitFormat(expanded, "yMdHhmsft")) {
    result += isField ? WriteField(text, calendar, ticks) : std::string(text);
  }
  return result;
}

std::ostream& operator<<(std::ostream& out, TimeSpan span) { return out << span.ToString(); }
std::ostream& operator<<(std::ostream& out, DateTime moment) {
  return out << moment.ToString("yyyy-MM-dd HH:mm:ss.fff");
}

DateTime WallClock::Now() {
  const std::scoped_lock lock(clockSetting.mutex);
  return clockSetting.frozenAt.value_or(SystemTime()) + clockSetting.shift;
}

void WallClock::Freeze(DateTime moment) {
  const std::scoped_lock lock(clockSetting.mutex);
  // Now then reads in the device's zone even when given a UTC moment. The shift of an earlier
  // Advance is dropped.
  clockSetting.frozenAt = moment.ToLocal();
  clockSetting.shift = {};
}

void WallClock::Advance(TimeSpan span) {
  const std::scoped_lock lock(clockSetting.mutex);
  clockSetting.shift += span;
}

void WallClock::Reset() {
  const std::scoped_lock lock(clockSetting.mutex);
  clockSetting.frozenAt.reset();
  clockSetting.shift = {};
}

}  // namespace tarvil::inline engine
