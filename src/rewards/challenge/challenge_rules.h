#pragma once

#include <compare>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The daily challenge's dates, crowns and medals, and how its stored records are read. A record
// that is not of its form is passed over.

namespace patience::challenge {

/// A page of the calendar, which offers the current month and the one before.
struct Month {
  int year = 0;
  int month = 0;  // from 1

  static Month Current();
  static Month Previous();
  static Month Page(bool thisMonth) { return thisMonth ? Current() : Previous(); }

  int Days() const;
  /// Of the 1st; Sunday is 0.
  int FirstWeekday() const;
  /// In the player's language.
  std::string Name() const;
  std::string ShortName() const;
  /// The month and its year, as the language writes them: "July 2025", "2025년 7월".
  std::string Title() const;
  /// A day of this month, short: "Aug 14", "14. Aug", "8월 14일".
  std::string DayText(int day) const;

  auto operator<=>(const Month&) const = default;
};

struct Date {
  Month page;
  int day = 0;

  static Date Today();
  /// Both are "year-month-day", without leading zeros.
  static std::optional<Date> Parse(std::string_view text);
  std::string Text() const;
  /// "month-day": what a stored record says of its date.
  std::string RecordKey() const;

  auto operator<=>(const Date&) const = default;
};

/// A challenge won on its own date earns the day crown.
enum class Crown { None, Late, Day };

/// The crown for winning that date's challenge now.
Crown CrownFor(const Date& date);

/// The won days, from records "month-day-flag".
class Crowns {
 public:
  Crowns() = default;
  explicit Crowns(std::span<const std::string> records);

  Crown On(const Date& date) const;

 private:
  std::map<std::string, Crown> m_byRecordKey;
};

/// The crown counts in records "year-month-crowns".
std::map<Month, int> CrownCounts(std::span<const std::string> medalRecords);
/// 0 for a month without a record.
int CrownCount(std::span<const std::string> medalRecords, const Month& month);

enum class Medal { None, Bronze, Silver, Gold };

inline constexpr Medal kMedals[] = {Medal::Bronze, Medal::Silver, Medal::Gold};

// `days` is the length of the month.
int CrownsNeeded(Medal medal, int days);
/// The best medal that so many crowns have earned.
Medal MedalFor(int crowns, int days);
/// The medal that exactly this crown of a month brings.
Medal MedalWonBy(int nthCrown, int days);
/// From 0 to 1, with the medals at even distances.
float BarValue(int crowns, int days);
/// Where a medal stands on that scale.
float BarMark(Medal medal);
std::string_view MedalTerm(Medal medal);

/// The line of the Solitaire deal list that a date plays.
int DealLine(const Date& date, int lineCount);

}  // namespace patience::challenge
