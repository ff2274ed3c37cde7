/*
 * Converts between instants and wall-clock readings, and calculates with dates. A DateTime holds
 * one count of milliseconds, from which DayOf, DateOf and TimeOf derive the calendar fields anew
 * on each call. The device's time zone enters only in LocalAt and ToInstant. Date and the Add
 * methods change the reading alone and return through OnSameClock, so a UTC reading stays marked
 * as UTC.
 */
#include "engine/io/calendar.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/services.h"

namespace patience {
namespace {

using namespace std::chrono;

// A month outside 1 to 12 lies in another year.
year_month MonthOf(int y, int month) { return year(y) / January + months(month - 1); }
// Rounds down rather than towards zero, so a reading before 1970 keeps its own day: one
// millisecond before the epoch is 1969-12-31 at 23:59:59.999.
local_days DayOf(DateTime::Reading reading) { return floor<days>(reading); }
year_month_day DateOf(DateTime::Reading reading) { return year_month_day(DayOf(reading)); }
hh_mm_ss<milliseconds> TimeOf(DateTime::Reading reading) {
  return hh_mm_ss(reading - DayOf(reading));
}

// Exactly three numbers of one to four digits.
std::optional<std::array<int, 3>> ParseTriple(std::string_view text, char separator) {
  const auto pieces = Split(text, separator);
  std::array<int, 3> numbers{};
  if (pieces.size() != numbers.size()) return std::nullopt;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::string& piece = pieces[i];
    // Refuses signs and blanks as well as letters. With at most 9999 left, the dereference of
    // ParseInt's answer below relies on this check.
    if (piece.empty() || piece.size() > 4 || piece.find_first_not_of("0123456789") != piece.npos) {
      return std::nullopt;
    }
    numbers[i] = *ParseInt(piece);
  }
  return numbers;
}

}  // namespace

// Fields out of range carry over instead of failing, because all but year and month are added as
// durations to the first of the month. Month 14, day 0 of 2024 is the day before 2025-02-01, so
// 2025-01-31.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : m_reading(local_days(MonthOf(year, month) / 1) + days(day - 1) + hours(hour) +
                minutes(minute) + seconds(second)) {}

DateTime DateTime::Now() { return LocalAt(Time::Wall()); }

DateTime DateTime::LocalAt(Instant instant) {
  const std::time_t time = floor<seconds>(instant).time_since_epoch().count();
  std::tm local{};
  localtime_r(&time, &local);
  // The offset is the one in force at this instant, daylight saving included. It is added to the
  // unrounded instant, which keeps the milliseconds that `time` lost.
  return DateTime(Reading(instant.time_since_epoch() + seconds(local.tm_gmtoff)));
}

DateTime DateTime::UtcAt(Instant instant) {
  DateTime date(Reading(instant.time_since_epoch()));
  date.m_utc = true;
  return date;
}

DateTime DateTime::OnSameClock(Reading reading) const {
  DateTime date = *this;
  date.m_reading = reading;
  return date;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto gap = text.find_first_of("T ");
  const auto date = ParseTriple(text.substr(0, gap), '-');
  // Without a gap, the substr above took the whole text as the date, and the time is midnight. A
  // suffix such as the "Z" in "12:00:00Z" makes the last piece invalid, so the whole text is
  // refused.
  const auto time = ParseTriple(gap == text.npos ? "0:0:0" : text.substr(gap + 1), ':');
  if (!date || !time) return std::nullopt;

  const auto [year, month, day] = *date;
  const auto [hour, minute, second] = *time;
  // The constructor would carry such values over, turning 2023-02-29 into 1 March, so they have to
  // be caught here.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  return DateTime(year, month, day, hour, minute, second);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(unsigned{(MonthOf(year, month) / last).day()});
}

Instant DateTime::ToInstant() const {
  if (m_utc) return Instant(m_reading.time_since_epoch());
  // Filled in the C library's terms: months from 0, years from 1900, and -1 to let mktime decide
  // whether daylight saving applies. It counts whole seconds, so the milliseconds are added
  // afterwards.
  std::tm local{.tm_sec = Second(),
                .tm_min = Minute(),
                .tm_hour = Hour(),
                .tm_mday = Day(),
                .tm_mon = Month() - 1,
                .tm_year = Year() - 1900,
                .tm_isdst = -1};
  return Instant(seconds(std::mktime(&local)) + TimeOf(m_reading).subseconds());
}

int DateTime::Year() const { return static_cast<int>(DateOf(m_reading).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{DateOf(m_reading).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{DateOf(m_reading).day()}); }
int DateTime::Hour() const { return static_cast<int>(TimeOf(m_reading).hours().count()); }
int DateTime::Minute() const { return static_cast<int>(TimeOf(m_reading).minutes().count()); }
int DateTime::Second() const { return static_cast<int>(TimeOf(m_reading).seconds().count()); }
int DateTime::DayOfWeek() const { return static_cast<int>(weekday(DayOf(m_reading)).c_encoding()); }

int DateTime::DayOfYear() const {
  return static_cast<int>((DayOf(m_reading) - local_days(year(Year()) / January / 1)).count()) + 1;
}

DateTime DateTime::Date() const { return OnSameClock(DayOf(m_reading)); }

// Rounds to the nearest millisecond, so adding 0.0004 seconds changes nothing.
DateTime DateTime::AddSeconds(double seconds) const {
  return OnSameClock(m_reading + milliseconds(std::llround(seconds * 1000)));
}

DateTime DateTime::AddDays(int days) const {
  return OnSameClock(m_reading + std::chrono::days(days));
}

DateTime DateTime::AddMonths(int months) const {
  const int month = Month() + months;
  // The month may lie outside 1 to 12, which both DaysInMonth and the constructor carry into
  // another year. The day is cut first, or it would spill over: 31 January 2024 plus 13 months is
  // month 14 with 28 days, so 28 February 2025.
  const DateTime date(Year(), month, std::min(Day(), DaysInMonth(Year(), month)));
  return OnSameClock(date.m_reading + TimeOf(m_reading).to_duration());
}

std::string DateTime::DateText() const {
  return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

// Subtracts readings, not instants, so across a daylight-saving change the result differs from the
// time that passed. Both should be on the same clock, since m_utc is not consulted.
double DateTime::operator-(const DateTime& earlier) const {
  return duration<double>(m_reading - earlier.m_reading).count();
}

}  // namespace patience
