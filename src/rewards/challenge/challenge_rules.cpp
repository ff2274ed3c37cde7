/*
 * Holds the rules of the daily challenge: calendar dates, the crowns won on them, and the medals
 * that a month's crowns add up to. Saved records come in as strings and are turned into maps keyed
 * by day or month. The medal functions all build on `CrownsNeeded`, so a change to its thresholds
 * moves medals and progress bar together.
 */
#include "rewards/challenge/challenge_rules.h"

#include "engine/services.h"

namespace patience::challenge {
namespace {

constexpr int kMonthsInYear = 12;
constexpr int kBronzeCrowns = 10;
constexpr int kSilverCrowns = 20;

// In the order of `Medal`.
constexpr float kBarMarks[] = {0, 0.33f, 0.66f, 1};
constexpr std::string_view kMedalTerms[] = {"", "Bronze", "Silver", "Gold"};

}  // namespace

Month Month::Current() { return Date::Today().page; }

// Counts back from today's month; in January it gives December of the year before.
Month Month::Previous() {
  const auto [year, month] = Current();
  return month == 1 ? Month{year - 1, kMonthsInYear} : Month{year, month - 1};
}

int Month::Days() const { return DateTime::DaysInMonth(year, month); }

int Month::FirstWeekday() const { return DateTime(year, month, 1).DayOfWeek(); }

std::string Month::Name() const { return Tr(fmt::format("Month{}", month)); }

std::string Month::ShortName() const { return Tr(fmt::format("Mon{}", month)); }

std::string Month::Title() const { return Tr("MonthYearFormat", Name(), year); }

std::string Month::DayText(int day) const { return Tr("DayMonthFormat", ShortName(), day); }

Date Date::Today() {
  const DateTime now = DateTime::Now();
  return {{now.Year(), now.Month()}, now.Day()};
}

std::optional<Date> Date::Parse(std::string_view text) {
  const auto fields = ParseInts(text, '-');
  if (!fields || fields->size() != 3) return {};
  const Date date{{(*fields)[0], (*fields)[1]}, (*fields)[2]};
  // The day is not checked, because `CrownCounts` reads records that carry a count in its place.
  if (date.page.month < 1 || date.page.month > kMonthsInYear) return {};
  return date;
}

std::string Date::Text() const { return fmt::format("{}-{}", page.year, RecordKey()); }

// Without zeros in front: March 5 gives "3-5". `Crowns` looks records up by this exact text.
std::string Date::RecordKey() const { return fmt::format("{}-{}", page.month, day); }

Crown CrownFor(const Date& date) {
  return date.RecordKey() == Date::Today().RecordKey() ? Crown::Day : Crown::Late;
}

Crowns::Crowns(std::span<const std::string> records) {
  for (const std::string& record : records) {
    const auto fields = Split(record, '-');
    if (fields.size() != 3) continue;
    // A record is month, day and flag: "3-5-1" is a `Day` crown under "3-5", and another flag
    // makes it `Late`. Of two records for one day, the first counts.
    m_byRecordKey.emplace(fields[0] + "-" + fields[1], fields[2] == "1" ? Crown::Day : Crown::Late);
  }
}

Crown Crowns::On(const Date& date) const {
  const auto found = m_byRecordKey.find(date.RecordKey());
  return found == m_byRecordKey.end() ? Crown::None : found->second;
}

std::map<Month, int> CrownCounts(std::span<const std::string> medalRecords) {
  std::map<Month, int> counts;
  for (const std::string& record : medalRecords) {
    // The record has a date's form, with the count in place of the day.
    if (const auto fields = Date::Parse(record)) {
      // A count above the month's length is cut to it, so 40 becomes 30 in a month of 30 days. The
      // first record of a month stands.
      counts.emplace(fields->page, std::min(fields->day, fields->page.Days()));
    }
  }
  return counts;
}

int CrownCount(std::span<const std::string> medalRecords, const Month& month) {
  // A month without a record gets 0, the value that `[]` inserts.
  return CrownCounts(medalRecords)[month];
}

int CrownsNeeded(Medal medal, int days) {
  const int needed[] = {0, kBronzeCrowns, kSilverCrowns, days};
  return needed[static_cast<int>(medal)];
}

Medal MedalFor(int crowns, int days) {
  Medal best = Medal::None;
  for (const Medal medal : kMedals) {
    if (crowns >= CrownsNeeded(medal, days)) best = medal;
  }
  return best;
}

// Names a medal only for the crown that reaches it: the 10th gives bronze, the 11th none.
Medal MedalWonBy(int nthCrown, int days) {
  const Medal medal = MedalFor(nthCrown, days);
  return CrownsNeeded(medal, days) == nthCrown ? medal : Medal::None;
}

float BarValue(int crowns, int days) {
  Medal last = Medal::None;
  for (const Medal next : kMedals) {
    const int from = CrownsNeeded(last, days), to = CrownsNeeded(next, days);
    // Each stretch between two medals is filled evenly. With 15 crowns, halfway from 10 to 20, the
    // bar stands halfway from 0.33 to 0.66, at 0.495.
    if (crowns <= to) return Lerp(BarMark(last), BarMark(next), float(crowns - from) / (to - from));
    last = next;
  }
  return 1;
}

float BarMark(Medal medal) { return kBarMarks[static_cast<int>(medal)]; }

std::string_view MedalTerm(Medal medal) { return kMedalTerms[static_cast<int>(medal)]; }

int DealLine(const Date& date, int lineCount) {
  const int line = date.page.month * date.day;
  return lineCount > 0 ? line % lineCount : line;
}

}  // namespace patience::challenge
