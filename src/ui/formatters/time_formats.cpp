/*
 * Writes durations as text in three styles and turns Unix seconds into date values. Two styles
 * build a time span from seconds, and the third is given one. Unit words come from the
 * localisation, and no state is kept between calls.
 */
#include "ui/formatters/time_formats.h"

#include "core/localization/localization.h"
#include "engine/base/text/format.h"
#include "engine/base/text/text.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {
namespace {

// Two digits are a minimum, so 125 stays whole. The trailing space separates the next unit.
String WithStop(int amount, std::string_view unit) {
  return Format("{0:D2} {1}. ", amount, Localization::GetCommon(unit));
}

}  // namespace

TARVIL_REFLECT(TimeSpanToStringFormater) {
  TARVIL_METHODS(GetLocalizedTimeStringCut, GetLocalizedTimeString, CreateTimeStringFromTimeSpan);
}

TARVIL_REFLECT(ConverterUtils) {
  TARVIL_METHODS(UnixSecondsToLocalDateTime);
  type.Method<&Self::OptionalUnixSecondsToLocalDateTime>("UnixSecondsToLocalDateTime");
}

String TimeSpanToStringFormater::GetLocalizedTimeStringCut(double seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  // The smaller unit is shown even at zero: 86400 seconds give 01 day and 00 hours.
  if (span.Days() > 0) return WithStop(span.Days(), "time_day") + WithStop(span.Hours(), "time_hour");
  if (span.Hours() > 0) return WithStop(span.Hours(), "time_hour") + WithStop(span.Minutes(), "time_minute");
  const String secondsPart = Format("{0:D2} {1}", span.Seconds(), Localization::GetCommon("time_sec"));
  return span.Minutes() > 0 ? WithStop(span.Minutes(), "time_minute") + secondsPart : secondsPart;
}

String TimeSpanToStringFormater::GetLocalizedTimeString(double seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  // Days are folded into the hours, and the cast cuts off the fraction of an hour.
  return Format("{0:D2}:{1:D2}:{2:D2}", static_cast<int>(span.TotalHours()), span.Minutes(), span.Seconds());
}

String TimeSpanToStringFormater::CreateTimeStringFromTimeSpan(TimeSpan span) {
  std::vector<String> parts;
  for (const int part : {span.Days(), span.Hours(), span.Minutes(), span.Seconds()}) {
    // A zero part vanishes along with its colon, so 1 hour and 5 seconds give "1:5".
    if (part > 0) parts.push_back(ToText(part, "##"));
  }
  return Join(parts, ":");
}

std::optional<DateTime> ConverterUtils::OptionalUnixSecondsToLocalDateTime(std::optional<int64_t> seconds) {
  return seconds ? std::optional(UnixSecondsToLocalDateTime(*seconds)) : std::nullopt;
}

}  // namespace tarvil::ui
