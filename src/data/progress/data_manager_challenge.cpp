/*
 * Keeps won daily challenges as text records of month, day and a flag, and derives a medal record
 * per month from them. A finished challenge goes from AddDailyChallengeProgress to
 * AddDailyChallengeData, which checks it, appends a record and saves the list. Only then does
 * CalcMedal recount the month, since it counts what the list holds.
 */
#include <algorithm>

#include "data/progress/data_manager.h"
#include "engine/services.h"
#include "rewards/challenge/challenge_rules.h"

namespace patience {
namespace {

using challenge::Date;
using challenge::Month;

/// Accepts the records of three fields that begin with `fields`.
auto BeginsWith(const std::string& fields) {
  // The added dash closes the last field, so "1-2" accepts "1-2-0" but not "1-25-0".
  return [prefix = fields + "-"](const std::string& record) {
    return record.starts_with(prefix) && std::ranges::count(record, '-') == 2;
  };
}

// A game may be left open until its month's records are dropped. Counting that month again would
// then replace its medal by a single crown.
bool EarnsCrown(const Date& date, std::span<const std::string> records) {
  return date.page >= Month::Previous() &&
         std::ranges::none_of(records, BeginsWith(date.RecordKey()));
}

}  // namespace

std::string DataManager::GetNextDailyChallengeDay(bool bThisMonth) const {
  const challenge::Crowns crowns(m_dailyChallengeList);
  // Walks back to the nearest day without a crown: if 20 and 19 have one and 18 has none, 20 gives
  // 18. Reaching day 0 means that no day is open and gives an empty text.
  const auto latestOpenDay = [&](Date date) {
    while (date.day > 0 && crowns.On(date) != challenge::Crown::None) --date.day;
    return date.day > 0 ? date.Text() : "";
  };
  const std::string ofThisMonth = bThisMonth ? latestOpenDay(Date::Today()) : "";
  const Month previous = Month::Previous();
  return ofThisMonth.empty() ? latestOpenDay({previous, previous.Days()}) : ofThisMonth;
}

bool DataManager::HaveDailyChallengeRecord(const std::string& /*year*/, const std::string& month,
                                           const std::string& day) const {
  // The records hold no year, so month and day alone decide, spelled as they are in the record.
  return std::ranges::any_of(m_dailyChallengeList, BeginsWith(month + "-" + day));
}

bool DataManager::ChallengeAwaitsCrown() const {
  const auto date = Date::Parse(challengeDateStr);
  return date && EarnsCrown(*date, m_dailyChallengeList);
}

void DataManager::AddDailyChallengeProgress() {
  if (const auto date = Date::Parse(challengeDateStr)) {
    AddDailyChallengeData(date->page.year, date->RecordKey());
  }
}

void DataManager::AddDailyChallengeData(int year, const std::string& record) {
  const auto date = Date::Parse(fmt::format("{}-{}", year, record));
  if (!date || !EarnsCrown(*date, m_dailyChallengeList)) return;

  // The year kept is the current one, not the challenge's: a December challenge won in January
  // stores the new year.
  m_nLastChellengeYear = Month::Current().year;
  Prefs().SetInt(kChallengeYearKey, m_nLastChellengeYear);
  const bool onItsDay = CrownFor(*date) == challenge::Crown::Day;
  m_dailyChallengeList.push_back(fmt::format("{}-{:d}", date->RecordKey(), onItsDay));
  SetStringArray(kChallengeListKey, ',', m_dailyChallengeList);
  CalcMedal(std::to_string(year), std::to_string(date->page.month));
}

void DataManager::CalcMedal(const std::string& year, const std::string& month) {
  const auto crowns = std::ranges::count_if(m_dailyChallengeList, BeginsWith(month));
  const std::string record = fmt::format("{}-{}-{}", year, month, crowns);
  // Each month keeps one medal record, so a fifth crown turns "2024-3-4" into "2024-3-5". An
  // unchanged count skips the save.
  const auto old = std::ranges::find_if(m_dailyChallengeMedalList, BeginsWith(year + "-" + month));
  if (old == m_dailyChallengeMedalList.end()) {
    m_dailyChallengeMedalList.push_back(record);
  } else if (std::exchange(*old, record) == record) {
    return;
  }
  SetStringArray(kMedalListKey, ',', m_dailyChallengeMedalList);
}

}  // namespace patience
