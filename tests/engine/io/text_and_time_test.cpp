/*
 * Pins down the edge cases of the text helpers, the calendar and the random source. Parsers answer
 * bad input with nullopt, so the tests walk through lists of texts that must be refused. The
 * calendar is also compared with the system's own, day by day.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/io/calendar.h"
#include "engine/io/random_source.h"
#include "engine/io/strings.h"

namespace patience {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitKeepsEmptyPieces) {
  EXPECT_THAT(Split("a,,", ','), ElementsAre("a", "", ""));
  EXPECT_THAT(Split("", ','), ElementsAre(""));
}

TEST(Strings, NumbersAreWholeTextsWithinRange) {
  EXPECT_EQ(ParseInt(" +12\r"), 12);
  EXPECT_EQ(ParseInt("-2147483648"), INT_MIN);
  for (const char* bad : {"", " ", "+", "+-1", "1.5", "1x", "1 2", "2147483648"}) {
    EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(ParseFloat("-0.5"), -0.5f);
  for (const char* bad : {"nan", "inf", "1e99", "0,5"}) {
    EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
  }
  // The fraction is cut towards zero, and a number too large for an int stops at its limit.
  EXPECT_EQ(TruncateToInt(-7.9), -7);
  EXPECT_EQ(TruncateToInt(1e30), INT_MAX);
}

TEST(Strings, BrokenUtf8IsTakenAByteAtATime) {
  EXPECT_THAT(Utf8Characters("é日😀"), ElementsAre("é", "日", "😀"));
  // C0 80 is an overlong form and E6 97 a three-byte character cut short; each of the four bytes
  // becomes its own U+FFFD.
  EXPECT_EQ(Utf8Decode("\xC0\x80z\xE6\x97"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Strings, PlaceholdersAreFilledOnce) {
  // The "{1}" put in by argument 0 is not filled again, and "{2}" has no argument, so both stay as
  // text.
  EXPECT_EQ(Format("{1}{0} {2} {x} {", "{1}", 7), "7{1} {2} {x} {");
}

TEST(Calendar, ParsesOnlyRealDates) {
  EXPECT_EQ(DateTime::Parse("2024-2-29T23:59:58"), DateTime(2024, 2, 29, 23, 59, 58));
  for (const char* bad : {"", "2023-02-29", "2024-13-01", "2024-01", "2024-01-01T24:00:00",
                          "2024-01-01T", "-1-1-1", "2024-+1-01"}) {
    EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
  }
}

TEST(Calendar, ArithmeticCrossesMonthsAndYears) {
  const DateTime last(2024, 12, 31, 10);
  EXPECT_EQ(last.DayOfYear(), 366);
  EXPECT_EQ(last.DayOfWeek(), 2);
  EXPECT_EQ(last.AddDays(1).DateText(), "2025-01-01");
  // February 2025 has no 31st, so the day is pulled back to the 28th.
  EXPECT_EQ(last.AddMonths(2), DateTime(2025, 2, 28, 10));
  EXPECT_EQ(last.AddMonths(-13), DateTime(2023, 11, 30, 10));
  EXPECT_EQ(last - last.Date(), 36000);
  EXPECT_EQ(DateTime::LocalAt(last.ToInstant()), last);
}

TEST(Calendar, AgreesWithTheSystemOnEveryDay) {
  for (DateTime day(1970, 1, 1); day.Year() <= 2100; day = day.AddDays(1)) {
    // The difference counts as Unix time only because a default DateTime is the start of 1970.
    const auto seconds = static_cast<std::time_t>(day - DateTime());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    ASSERT_EQ(std::tuple(day.Year(), day.Month(), day.Day()),
              std::tuple(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday));
    ASSERT_EQ(day.AddMonths(0), day);
    ASSERT_EQ(DateTime::Parse(day.DateText()), day);
  }
}

TEST(RandomSource, RangesCoverTheirNumbersAndNoOthers) {
  RandomSource random(1);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-2, 2));
  // The upper end is left out, except where both ends are equal, as in the next line.
  EXPECT_THAT(drawn, ElementsAre(-2, -1, 0, 1));
  EXPECT_EQ(random.Range(5, 5), 5);
  // The span of these bounds does not fit in an int, so the range must be worked out in something
  // wider or unsigned.
  EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace patience
