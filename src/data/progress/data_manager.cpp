/*
 * Loads the player's progress, rolls it over when the date changes, and answers from it for coins,
 * statistics, lives and feature gates. InitData fills the fields and runs the roll-over; later
 * OnFrame, about once a minute, and OnPause reach the same steps through OnUpdateTime. A stored
 * date tells whether today's roll-over has been done, and m_bPlayedToday carries that answer into
 * DeleteUselessDailyRecord. Values kept both in a field and in storage, such as the coins, are
 * written to both in the same call.
 */
#include "data/progress/data_manager.h"

#include <algorithm>

#include "data/config/vo_game_config.h"
#include "data/storage/player_prefs_mgr.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "framework/event_system.h"
#include "framework/log.h"
#include "services/account/vo_recovery.h"
#include "services/ads/facades/ts_cb.h"

namespace patience {
namespace {

using Message = Halvo::eUICommonMessage;

constexpr std::string_view kRollOverDateKey = "DAILYTASKDATE";
constexpr float kDateCheckInterval = 60;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kJanuary = 1;
constexpr int kDecember = 12;
constexpr int kFullHearts = 10;

std::vector<std::string> StoredList(std::string_view key) {
  return DataManager::GetStringArray(key, ',').value_or(std::vector<std::string>{});
}

// Compares for equality only, so a clock set back to an earlier date also counts as a new day.
bool HasRolledOverToday() {
  return Prefs().GetString(kRollOverDateKey) == DateTime::Today().DateText();
}

enum class RecordAge { Recent, Old, Future };

// A challenge record has no year; `recordsYear` is when the last one was written (0: unknown).
RecordAge AgeOf(std::string_view record, int recordsYear, const DateTime& today) {
  const auto parts = Split(record, '-');
  // A record that does not have three parts cannot be dated and is kept.
  if (parts.size() != 3) return RecordAge::Recent;
  const bool isJanuary = today.Month() == kJanuary;
  // Months are compared as text without leading zeros: "3" matches March, "03" does not.
  const bool ofLastMonth = parts[0] == std::to_string(isJanuary ? kDecember : today.Month() - 1);

  if (recordsYear != 0 && recordsYear < today.Year()) {
    // With records last written in 2023 and today in January 2024, "12-30-1" is kept and "1-5-1"
    // is old.
    const bool ofLastDecember = ofLastMonth && isJanuary && recordsYear == today.Year() - 1;
    return ofLastDecember ? RecordAge::Recent : RecordAge::Old;
  }
  if (ofLastMonth) return RecordAge::Recent;
  if (parts[0] != std::to_string(today.Month())) return RecordAge::Old;
  const auto day = ParseInt(parts[1]);
  // On May 12, "5-13-1" is from the future. A day that cannot be parsed is treated the same way.
  return day && *day <= today.Day() ? RecordAge::Recent : RecordAge::Future;
}

std::vector<std::string> StatisticsKeys(GameStatisticsData::Period period) {
  constexpr int kMostSuits = 4;
  constexpr int kSequenceDifficulties = 4;
  // The record of sequence -1 is from an earlier key scheme, and still counts into the totals.
  std::vector<std::string> keys{GameStatisticsData::SpiderKey(period, 1, -1),
                                GameStatisticsData::SolitaireKey(period, 1),
                                GameStatisticsData::SolitaireKey(period, 3)};
  // Four suit counts times four sequences make 16 keys, 19 per period with the three above.
  for (int suits = 1; suits <= kMostSuits; ++suits) {
    for (int sequence = 0; sequence < kSequenceDifficulties; ++sequence) {
      keys.push_back(GameStatisticsData::SpiderKey(period, suits, sequence));
    }
  }
  return keys;
}

GameStatisticsData* FindRecord(auto& registry, std::string_view key) {
  // The registries compare with std::less<>, so a string_view is looked up without building a
  // std::string.
  const auto found = registry.find(key);
  return found == registry.end() ? nullptr : &found->second;
}

}  // namespace

void DataManager::InitData() {
  m_nCoins = PlayerStorageMgr::S().coin();
  m_nExp = PlayerStorageMgr::S().exp();
  // Has to be set before DeleteUselessDailyRecord, which starts a new day when it is false.
  m_bPlayedToday = HasRolledOverToday();
  m_listForceGuides = StoredList(kForceGuidesKey);
  m_nLastChellengeYear = Prefs().GetInt(kChallengeYearKey, DateTime::Now().Year());
  m_dailyChallengeList = StoredList(kChallengeListKey);
  m_dailyChallengeMedalList = StoredList(kMedalListKey);
  m_listDailyTask = StoredList(kDailyTaskListKey);

  // Comes before the roll-over, because StartNewDay clears today's records and would find none on
  // the first run.
  InitGameStatisticsDatas();
  DeleteUselessDailyRecord();
  ReadJsonDatas();
  m_nLevel = LevelOf(m_nExp);

  // InitData can run again; without the removal each run would add another handler and the
  // callback would fire several times.
  TsCB::eventReadyMore->Remove(this, &DataManager::MoreGameCallBack);
  TsCB::eventReadyMore->Add(this, &DataManager::MoreGameCallBack);
}

void DataManager::ReadJsonDatas() {
  ReadLevelExpJsonData();
  ReadDailyTaskJsonData();
  ReadScoreLevelJsonData();
  ReadSpiderGuideDealData();
  ReadSpiderGuideMovesData();
}

void DataManager::OnFrame() {
  m_timer += Time::Delta();
  if (m_timer < kDateCheckInterval) return;
  // Starts again from zero and drops the excess, so checks are at least 60 seconds apart.
  m_timer = 0;
  OnUpdateTime();
}

// Runs on pausing and on resuming alike, so a date change during a long pause is noticed without
// waiting for the timer.
void DataManager::OnPause(bool /*paused*/) { OnUpdateTime(); }

void DataManager::OnQuit() { Halvo::MonoSingleton::isApplicationQuit = true; }

void DataManager::OnDestroy() { OnQuit(); }

void DataManager::ExitSaveData() { Prefs().Save(); }

void DataManager::OnUpdateTime() {
  if (HasRolledOverToday()) return;
  // Without this, DeleteUselessDailyRecord would take the day as started and skip StartNewDay.
  m_bPlayedToday = false;
  DeleteUselessDailyRecord();
  // Sent last, so that listeners read the values of the new day.
  Halvo::Send(Message::RefreshDailyProcess);
}

void DataManager::DeleteUselessDailyRecord() {
  PruneChallengeRecords();
  if (!m_bPlayedToday) StartNewDay();
}

void DataManager::PruneChallengeRecords() {
  const DateTime today = DateTime::Today();
  bool clockWentBack = false;
  const auto removed = std::erase_if(m_dailyChallengeList, [&](const std::string& record) {
    const RecordAge age = AgeOf(record, m_nLastChellengeYear, today);
    clockWentBack |= age == RecordAge::Future;
    // Old and future records are both dropped; only future ones mark the clock as set back.
    return age != RecordAge::Recent;
  });
  // A list that stayed stored would bring its crowns back a year later.
  if (removed > 0 && !SetStringArray(kChallengeListKey, ',', m_dailyChallengeList)) {
    // SetStringArray refuses an empty list, so when the last record goes, the key itself has to be
    // deleted.
    Prefs().DeleteKey(kChallengeListKey);
  }
  if (clockWentBack) CalcMedal(std::to_string(today.Year()), std::to_string(today.Month()));
}

void DataManager::StartNewDay() {
  m_listDailyTask.clear();
  Prefs().DeleteKey(kDailyTaskListKey);
  // Marks the roll-over as done: from here on HasRolledOverToday answers true until the date
  // changes.
  Prefs().SetString(kRollOverDateKey, DateTime::Today().DateText());

  PlayerStorageMgr& storage = PlayerStorageMgr::S();
  // Must precede the reset on the next line, or yesterday's count would be 0. After a gap of
  // several days it holds the count of the last day that was started.
  storage.set_yesterdayWinCount(storage.todayWinCount());
  storage.set_todayWinCount(0);
  storage.set_todayWatchVideoCount(0);
  storage.set_todayLuckySpinCount(0);
  storage.set_todayFlipCardCount(0);
  storage.set_todayHomepageVideoCount(0);
  storage.set_todayOpenedMoreGame(false);
  // This registry also holds the records of the Last period, so they get the call too.
  for (auto& [key, record] : m_dicTodayGameStatisticsDatas) record.DeleteTodayData();
  m_bPlayedToday = true;
}

std::optional<std::vector<std::string>> DataManager::GetStringArray(std::string_view key,
                                                                    char separator) {
  return PlayerPrefsMgr::GetStringArray(key, separator);
}

bool DataManager::SetStringArray(std::string_view key, char separator,
                                 std::span<const std::string> stringArray) {
  if (stringArray.empty()) return false;
  // The braces make a string_view of length 1 over the char, which has no terminator of its own.
  Prefs().SetString(key, Join(stringArray, {&separator, 1}));
  return true;
}

std::string DataManager::GetMinSecString(int time) {
  // 75 gives "01:15". Minutes do not wrap at an hour: 3600 gives "60:00".
  return fmt::format("{:02}:{:02}", time / kSecondsPerMinute, time % kSecondsPerMinute);
}

std::string DataManager::GetHourSecString(int time) {
  if (time < kSecondsPerHour) return GetMinSecString(time);
  // 3725 seconds are 1 hour and 125 seconds, so "01:02:05".
  return fmt::format("{:02}:{}", time / kSecondsPerHour, GetMinSecString(time % kSecondsPerHour));
}

void DataManager::AddCoin(int coinNum, bool bPlayAddCoinAction) {
  AddCoinWithoutUIRefresh(coinNum);
  if (bPlayAddCoinAction) {
    RefreshUICoinsAnimation(coinNum);
  } else {
    Halvo::Send(Message::RefreshCoins);
  }
}

void DataManager::AddCoinWithoutUIRefresh(int coinNum) {
  m_nCoins = SaturatingAdd(m_nCoins, coinNum);
  PlayerStorageMgr::S().set_coin(m_nCoins);
}

void DataManager::RefreshUICoinsAnimation(int coinNum) {
  Halvo::Send(Message::PlayAddCoinAction, coinNum);
}

void DataManager::InitGameStatisticsDatas() {
  using enum GameStatisticsData::Period;
  for (const auto period : {History, Last, Today}) {
    // Last and Today share one registry, which works only while their keys differ by period.
    auto& registry =
        period == History ? m_dicHistoryGameStatisticsDatas : m_dicTodayGameStatisticsDatas;
    for (const std::string& key : StatisticsKeys(period)) {
      registry.insert_or_assign(key, GameStatisticsData(key));  // in place: screens point at it
    }
  }
}

GameStatisticsData* DataManager::GetTodayGameStatisticsDataByKey(std::string_view gameKey) {
  return FindRecord(m_dicTodayGameStatisticsDatas, gameKey);
}

GameStatisticsData* DataManager::GetHistroyGameStatisticsDataByKey(std::string_view gameKey) {
  return FindRecord(m_dicHistoryGameStatisticsDatas, gameKey);
}

// Takes the best over all history records, Spider and Solitaire together, and 0 when none is above
// that.
int DataManager::GetHistroyBestScore() const {
  int best = 0;
  for (const auto& [key, record] : m_dicHistoryGameStatisticsDatas) {
    best = std::max(best, record.bestScore());
  }
  return best;
}

void DataManager::EarseAllHistroyGameStatisticsData() {
  // The entries stay in the registry, so pointers handed out earlier remain valid.
  for (auto& [key, record] : m_dicHistoryGameStatisticsDatas) record.DeleteTodayData();
}

bool DataManager::NextGameIsRandomDeal() const {
  const auto intervals = VoGameConfig::GetWinDealIntervals();
  const auto winRates = VoGameConfig::GetWinDealProbs();
  // N bounds cut the play count into N + 1 bands, each with its own rate. Missing, empty or
  // mismatched lists turn the feature off.
  if (!intervals || intervals->empty() || !winRates || winRates->size() != intervals->size() + 1) {
    return false;
  }
  const int plays = PlayerStorageMgr::S().totalSolitaireRandomCount();
  const int wins = PlayerStorageMgr::S().totalSolitaireRandomWinCount();
  // The first bound above the play count picks the band, so the bounds must ascend. With bounds 10
  // and 20, 15 plays take the second rate and 20 plays the third.
  const auto next = std::ranges::find_if(*intervals, [&](int bound) { return bound > plays; });
  const float allowedRate = (*winRates)[next - intervals->begin()];
  // A rate of exactly 1 sets no limit, so not even the bounds force a shuffle.
  if (allowedRate == 1) return false;
  // A play count that sits exactly on a bound always gets a random deal.
  if (std::find(intervals->begin(), next, plays) != next) return true;

  // Games are counted from the bound below: 15 plays over a bound of 10 make 5. In the first band
  // the count is 0, which the next line tests before it divides.
  const std::int64_t games = next == intervals->begin() ? 0 : std::int64_t{plays} - next[-1];
  return games == 0 ? wins > 0 : static_cast<float>(wins) / static_cast<float>(games) > allowedRate;
}

bool DataManager::CanWatchVideo() const {
  return PlayerStorageMgr::S().todayWatchVideoCount() < VoGameConfig::GetOneDayMaxVideoCount();
}

bool DataManager::CanShowMoreGameIcon(bool bResultList) const {
  const int limit = VoGameConfig::GetMoreGameEntranceLevelLimit();
  const int wins = PlayerStorageMgr::S().todayWinCount();
  // A negative limit hides the icon. With a limit of 2, two wins show it outside the result list,
  // which itself needs three.
  return limit >= 0 && (bResultList ? wins > limit : wins >= limit) && TsCB::HasMoreGames(true);
}

void DataManager::MoreGameCallBack(std::uint64_t size, std::uint64_t caches) {
  Halvo::Log::i("MoreGameCallBack!");
  // Announced only when there are games and all are cached: size 3 with caches 2 sends nothing.
  if (size != 0 && size == caches) Halvo::Send(Message::UpdateMoreGameIconFinish);
}

void DataManager::SetHearts(int num, bool limit) {
  // The cap is the larger of 10 and the present stock, so lives above 10 are not taken away:
  // holding 12 and asking for 15 leaves 12, holding 4 gives 10.
  if (limit) num = std::min(num, std::max(Prefs().GetInt(kHeartsKey), kFullHearts));
  num = std::max(num, 0);
  Prefs().SetInt(kHeartsKey, num);
  // The preference is already written by now, so the lives are kept even when no recovery object
  // exists.
  if (VoRecovery* recovery = VoRecovery::current()) recovery->SetTimes(num);
}

}  // namespace patience
