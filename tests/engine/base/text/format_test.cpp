/*
 * Pins down the exact text that formatting gives for numbers, cultures, dates and spans, and what
 * the parsers accept in return. A malformed format throws FormatError, while a parser given bad
 * text returns nullopt. The time zone, current culture and wall clock are shared by the whole
 * process, so tests that depend on them set them first, and the culture and clock are put back at
 * the end.
 */
#include "engine/base/text/format.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "engine/base/core/errors.h"

namespace tarvil {
namespace {

// The C library rereads TZ on tzset. In this notation the sign is reversed: "MSK-3" lies three
// hours ahead of UTC.
void UseTimeZone(const char* zone) {
  setenv("TZ", zone, 1);
  tzset();
}

TEST(Format, FillsPlacesAndKeepsDoubledBraces) {
  EXPECT_EQ(Format("{1} {0:D2} {{{2}}} {3}|{4}", 5, "Ann", true, String(), std::optional<int>()), "Ann 05 {True} |");
  // Width counts characters, not bytes: the two letters take four bytes in UTF-8 and still get two
  // spaces.
  EXPECT_EQ(Format("[{0,4}][{0,-4}]", "да"), "[  да][да  ]");
  EXPECT_EQ(Format("plain"), "plain");
  // There is one argument, so "{1}" points past the end. The huge width is refused rather than
  // padded.
  for (const char* bad : {"{", "}", "{0", "a}b", "{1}", "{-1}", "{}", "{x}", "{0,y}", "{0:Q}", "{0,99999999}"}) {
    EXPECT_THROW(Format(bad, 1), FormatError) << bad;
  }
  EXPECT_THROW(Format("{0:D2}", 1.5), FormatError);
}

TEST(Format, WritesNumbers) {
  // Halves round away from zero by the decimal digits: 2.675 gives 2.68 although its double lies
  // slightly below. A negative number rounded to zero loses its sign. Sections stand for positive,
  // negative and zero, and 0.2 takes the third because it is rounded first.
  const struct {
    FormatArg number;
    const char* format;
    const char* text;
  } cases[] = {
      {-5, "D3", "-005"},
      {0, "D", "0"},
      {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
      {255, "X4", "00FF"},
      {1234.5, "N2", "1,234.50"},
      {2.675, "F2", "2.68"},
      {999.996, "F2", "1000.00"},
      {-0.004, "F2", "0.00"},
      {0.256f, "P0", "26 %"},
      {0.1f + 0.2f, "", "0.3"},
      {100.0f, "", "100"},
      {0.0f, "", "0"},
      {0.0001, "", "0.0001"},
      {1.5e-7, "", "1.5E-07"},
      {1e20, "", "1E+20"},
      {0.1 + 0.2, "R", "0.30000000000000004"},
      {NAN, "0", "NaN"},
      {0, "##", ""},
      {0, "0", "0"},
      {7, "00", "07"},
      {123, "00", "123"},
      {2.5f, "0", "3"},
      {0.5f, "#.##", ".5"},
      {0.0f, "#.##", ""},
      {1.005f, "#.##", "1.01"},
      {12.0f, "#.##", "12"},
      {0.006, "0.0#", "0.01"},
      {0.0006, "0.0", "0.0"},
      {1234567, "#,0", "1,234,567"},
      {1234567, "### ##0", "1234 567"},
      {0.5, "0%", "50%"},
      {5, "0'%'", "5%"},
      {1.5, "x0.0 km", "x1.5 km"},
      {-3, "+0;(0);zero", "(3)"},
      {3, "+0;-0", "+3"},
      {0.2, "+0;-0;zero", "zero"},
  };
  for (const auto& [number, format, text] : cases) EXPECT_EQ(ToText(number, format), text) << format;
}

TEST(Format, FollowsTheCultureUnlessAskedNotTo) {
  EXPECT_EQ(ToText(1234567, "N0", {.groupSeparator = " "}), "1 234 567");
  Culture::SetCurrent(Culture::Of("ru_RU"));
  EXPECT_EQ(Format("{0} {1:d}", 1.5f, DateTime::FromUtc({2020, 3, 9})), "1,5 09.03.2020");
  EXPECT_EQ(FormatInvariant("{0}", 1.5f), "1.5");
  Culture::SetCurrent({});
}

TEST(Numbers, ParseOnlyWholeTexts) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseLong("-5000000000"), -5'000'000'000);
  EXPECT_EQ(ParseDouble("1.5e3"), 1500);
  EXPECT_EQ(ParseBool(" fAlse "), false);
  EXPECT_EQ(ParseBool("1"), std::nullopt);
  EXPECT_EQ(ParseFloat("nan"), std::nullopt);
  // The last one would fit a long but not an int, and is refused instead of wrapped.
  for (const char* bad : {"", "+", "+-1", "1.0", "1 2", "12a", "5000000000"})
    EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
}

TEST(DateTime, ReadsInTheLocalZoneAndComparesAsAMoment) {
  UseTimeZone("MSK-3");
  const DateTime moment = DateTime::FromUnixMilliseconds(1'583'791'507'250);
  // The moment is 22:05:07.250 UTC on 9 March, hence 01:05 on the 10th here. The quoted 'd' is
  // plain text, not a day.
  EXPECT_EQ(Format("{0:d/M/yyyy HH:mm:ss.ff} {0:dd.MM.yy 'd' h tt}", moment), "10/3/2020 01:05:07.25 10.03.20 d 1 AM");
  EXPECT_EQ(moment.ToUtc().ToString(), "03/09/2020 22:05:07");
  EXPECT_EQ(moment.ToUtc(), moment);
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).ToUtc().Calendar().year, 9999);
  // Seconds round down, so a millisecond before the epoch belongs to second -1, not 0.
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).UnixSeconds(), -1);

  constexpr std::string_view kStored = "yyyy-MM-dd HH:mm:ss";
  // The stored form has no fraction, so the expected moment is cut to whole seconds.
  EXPECT_EQ(DateTime::ParseExact("2020-03-10 01:05:07", kStored), DateTime::FromUnixSeconds(moment.UnixSeconds()));
  for (const char* bad : {"", "2020-02-30 00:00:00", "2020-3-10 01:05:07", "2020-03-10 01:05:07 ", "2020-03-10"}) {
    EXPECT_EQ(DateTime::ParseExact(bad, kStored), std::nullopt) << bad;
  }
}

TEST(TimeSpan, SplitsIntoClockParts) {
  // 90,303.5 s is 86,400 + 3,600 + 5 * 60 + 3.5: one day, 01:05:03.5.
  const TimeSpan span = TimeSpan::FromSeconds(90'303.5);
  EXPECT_EQ((-span).ToString(), "-1.01:05:03.5000000");
  EXPECT_EQ(Format("{0:mm\\:ss} {1}", span, TimeSpan()), "05:03 00:00:00");
  // Both spans exceed what can be held; their sum must stay large and not wrap to a negative.
  EXPECT_GT(TimeSpan::FromSeconds(1e300) + TimeSpan::FromSeconds(1e300), span);
}

TEST(WallClock, CanBeTakenInHand) {
  WallClock::Freeze(DateTime::FromUnixSeconds(1000));
  WallClock::Advance(TimeSpan::FromMinutes(1));
  EXPECT_EQ(DateTime::Now().UnixSeconds(), 1060);
  WallClock::Reset();
  EXPECT_NEAR(DateTime::Now().UnixSeconds(), std::time(nullptr), 60);
}

}  // namespace
}  // namespace tarvil
