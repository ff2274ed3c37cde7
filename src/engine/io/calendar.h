#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace patience {

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

/// A reading of a wall clock: a date and a time of day, on the device's clock or, when it
/// comes from `UtcAt`, in UTC. Comparison and arithmetic are on the reading, so a day later is the
/// same time of day, across daylight-saving changes too.
class DateTime {
 public:
  using Reading = std::chrono::local_time<std::chrono::milliseconds>;

  DateTime() = default;  // 1970-01-01 00:00
  explicit DateTime(Reading reading) : m_reading(reading) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// The device's local time, by the engine's clock.
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }
  /// What the device's wall clock, or one in UTC, shows at an instant.
  static DateTime LocalAt(Instant instant);
  static DateTime UtcAt(Instant instant);
  /// "yyyy-MM-dd" (month and day may be unpadded), optionally followed by "THH:mm:ss" or
  /// " HH:mm:ss". Nothing for any other text or an impossible date.
  static std::optional<DateTime> Parse(std::string_view text);
  static int DaysInMonth(int year, int month);

  /// The instant at which its clock shows this.
  Instant ToInstant() const;
  Reading ToReading() const { return m_reading; }

  int Year() const;
  int Month() const;  // 1 to 12
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfWeek() const;  // Sunday is 0
  int DayOfYear() const;  // from 1
  DateTime Date() const;  // its midnight

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const;
  DateTime AddMonths(int months) const;  // keeps to the last day of a shorter month

  /// "yyyy-MM-dd".
  std::string DateText() const;

  /// Seconds from `earlier` to this reading.
  double operator-(const DateTime& earlier) const;
  auto operator<=>(const DateTime& other) const { return m_reading <=> other.m_reading; }
  bool operator==(const DateTime& other) const { return m_reading == other.m_reading; }

 private:
  DateTime OnSameClock(Reading reading) const;

  Reading m_reading{};
  bool m_utc = false;
};

}  // namespace patience
