/*
 * Keeps the figures of the running game, sends a message at each counted change, and turns them
 * into lasting counters and statistics when the game ends. The clock is a repeating timer that a
 * move starts and that a reset or the result stops. Recording runs in a fixed order: count the
 * play, report it, credit a win with its bonus, then add to the statistics, which must see the
 * final score. The kind of game is asked of the game manager, so it must still be set when the
 * result comes in.
 */
#include "gameflow/game_data.h"

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/io/strings.h"
#include "framework/event_system.h"
#include "framework/timer/timer.h"
#include "gameflow/game_mgr.h"
#include "services/analytics/ts_sta.h"
#include "services/analytics/vo_adjust.h"
#include "services/analytics/vo_sta_record.h"
#include "tasks/tasks_mgr.h"

namespace patience {
namespace {

using ConstData::eNewRecordType;
using Halvo::eGameMessage;
using Period = GameStatisticsData::Period;

constexpr int kWinEventId = 2010;

/// A win adds a pot divided by the seconds played; being faster than `fastest` earns no more.
struct WinBonus {
  int pot;
  int fastest;

  // A Spider win in 125 s earns 1000000 / 125 = 8000; one in 30 s counts as 60 s and earns 16666.
  // The lower bound also keeps a time of 0 from dividing by zero.
  int For(int seconds) const { return pot / std::max(seconds, fastest); }
};
constexpr WinBonus kSpiderBonus{1000000, 60};
constexpr WinBonus kSolitaireBonus{200000, 50};

bool Playing(eGameType type) { return GameMgr::S().GameType() == type; }
bool PlayingRandom(eGameType type) {
  return Playing(type) && GameMgr::S().GameDealType() == eGameDealType::Play;
}

}  // namespace

GameData::GameData(int nGameDifficulty, int nGameSubDifficulty, int defaultMoves, int defaultScore,
                   int defaultPlayedTime)
    : m_nGameDifficulty(nGameDifficulty), m_nGameSubDifficulty(nGameSubDifficulty) {
  Reset(defaultMoves, defaultScore, defaultPlayedTime);
  // Must follow the reset, which sets the head start to 0.
  m_nHeadStartTime = defaultPlayedTime;
}

void GameData::Reset(int defaultMoves, int defaultScore, int defaultPlayedTime) {
  m_nMoves = defaultMoves;
  m_nScore = defaultScore;
  m_nPlayedTime = defaultPlayedTime;
  m_nHeadStartTime = 0;
  TriggerGameTimer(false);
  m_bUseMagic = false;
  m_eNewRecordType = eNewRecordType::None;
  Halvo::Send(eGameMessage::Move, m_nMoves);
  Halvo::Send(eGameMessage::ChangeScore, m_nScore);
  Halvo::Send(eGameMessage::RefreshTime, m_nPlayedTime);
}

void GameData::TriggerGameTimer(bool bStart) {
  using Halvo::Timer;
  // The timer's handle doubles as the running flag, so a second start posts no second timer and a
  // second stop cancels nothing.
  const bool running = m_nGameTimer != Timer::kNone;
  // A dialog that is open when the app quits resumes the game as it goes.
  if (bStart == running || *Timer::isApplicationQuit) return;
  if (bStart) {
    m_nGameTimer = Timer::S().Post2Scale(
        this, [this](int tick) { RefreshOneSecTime(tick); }, 1, Timer::kForever);
  } else {
    // The handle is emptied as it is cancelled; otherwise the clock would still count as running
    // and the next move could not start it.
    Timer::S().Cancel(std::exchange(m_nGameTimer, Timer::kNone));
  }
}

void GameData::RefreshOneSecTime(int /*repeatCount*/) {
  Halvo::Send(eGameMessage::RefreshTime, ++m_nPlayedTime);
}

void GameData::AddOneMove() {
  TriggerGameTimer(true);
  Halvo::Send(eGameMessage::Move, ++m_nMoves);
}

void GameData::AddScore(int nAddScore) {
  m_nScore = std::max(m_nScore + nAddScore, 0);
  Halvo::Send(eGameMessage::ChangeScore, m_nScore);
}

void GameData::SetResult(bool bWinGame) {
  // Cleared first, so that a loss does not keep the star of an earlier win. Recording a win sets
  // it to 1 again.
  m_nRewardStar = 0;
  TriggerGameTimer(false);
  SaveGameData(bWinGame);
}

GameStatisticsData* GameData::Statistics(Period period) const {
  std::string key;
  if (Playing(eGameType::Spider)) {
    key = GameStatisticsData::SpiderKey(period, m_nGameDifficulty, m_nGameSubDifficulty);
  } else if (Playing(eGameType::Solitaire)) {
    key = GameStatisticsData::SolitaireKey(period, m_nGameDifficulty);
  }
  auto& data = DataManager::S();
  // Only the all-time figures have a store of their own; the last win is kept among today's, under
  // its own key.
  return period == Period::History ? data.GetHistroyGameStatisticsDataByKey(key)
                                   : data.GetTodayGameStatisticsDataByKey(key);
}

void GameData::SaveGameData(bool bWin) {
  auto& player = PlayerStorageMgr::S();
  // Taken before the win is counted: after 4 wins this game is level 5, whether it is won or lost.
  const int level = SaturatingAdd(player.totalWinCount(), 1);
  player.set_totalPlayCount(SaturatingAdd(player.totalPlayCount(), 1));
  if (PlayingRandom(eGameType::Spider))
    player.set_totalRandomCount(SaturatingAdd(player.totalRandomCount(), 1));
  if (PlayingRandom(eGameType::Solitaire)) {
    player.set_totalSolitaireRandomCount(SaturatingAdd(player.totalSolitaireRandomCount(), 1));
  }

  TsSta::OnLevelEnd(level, bWin, m_nMoves, "");
  VoAdjust::FinishGame(bWin, m_bUseMagic);
  VoStaRecord::OnEventLevelEnd();

  if (bWin) {
    RecordWin(level);
  } else if (Playing(eGameType::Spider)) {
    // Losses in a row are counted for Spider only, and a Spider win sets them back to 0.
    player.set_serialLostCount(SaturatingAdd(player.serialLostCount(), 1));
  }
  AddToStatistics(bWin);
}

void GameData::RecordWin(int level) {
  VoStaRecord::OnEventLevelPassed(level);
  VoStaRecord::ReportEvent(kWinEventId, Playing(eGameType::Spider) ? "spider" : "solitaire", "1");

  auto& player = PlayerStorageMgr::S();
  player.set_todayWinCount(SaturatingAdd(player.todayWinCount(), 1));
  player.set_totalWinCount(SaturatingAdd(player.totalWinCount(), 1));
  if (Playing(eGameType::Spider)) {
    RecordSpiderWin();
    // The bonus has to be added before the last win and the statistics are saved below, since both
    // read the score.
    AddScore(kSpiderBonus.For(m_nPlayedTime));
  } else if (Playing(eGameType::Solitaire)) {
    player.set_totalSolitaireWinCount(SaturatingAdd(player.totalSolitaireWinCount(), 1));
    AddScore(kSolitaireBonus.For(m_nPlayedTime));
  }
  TasksMgr::S().OnLevelUp();

  if (PlayingRandom(eGameType::Spider)) {
    player.set_totalRandomWinCount(SaturatingAdd(player.totalRandomWinCount(), 1));
  }
  if (PlayingRandom(eGameType::Solitaire)) {
    player.set_totalSolitaireRandomWinCount(
        SaturatingAdd(player.totalSolitaireRandomWinCount(), 1));
  }
  if (auto* last = Statistics(Period::Last)) {
    last->SaveLastWinGameRecord(m_nScore, m_nMoves, m_nPlayedTime);
  }
  m_nRewardStar = 1;
}

void GameData::RecordSpiderWin() {
  auto& player = PlayerStorageMgr::S();
  player.set_serialLostCount(0);
  // The best win is ordered by suits first and by sequence index second. After a best of 2 suits
  // with index 3, a win at 4 suits with index 0 replaces both values, 2 suits with index 5 raises
  // only the index, and 1 suit with index 9 changes nothing.
  if (player.bestWinSuit() < m_nGameDifficulty) {
    player.set_bestWinSuit(m_nGameDifficulty);
    player.set_bestWinSeqIndex(m_nGameSubDifficulty);
  } else if (player.bestWinSuit() == m_nGameDifficulty &&
             player.bestWinSeqIndex() < m_nGameSubDifficulty) {
    player.set_bestWinSeqIndex(m_nGameSubDifficulty);
  }
}

void GameData::AddToStatistics(bool bWin) {
  // Passes the clock twice: in full for the records, and without the head start as time really
  // played. A clock of 3700 s after a head start of 3600 adds 100 s of play. A variant without
  // statistics yields no new record.
  const auto add = [&](Period period) {
    auto* record = Statistics(period);
    if (!record) return eNewRecordType::None;
    return record->AddRecord(bWin, m_nScore, m_nMoves, m_nPlayedTime, period == Period::History,
                             m_nPlayedTime - m_nHeadStartTime);
  };
  // Both periods are written in any case; the choice below decides only which record is announced.
  const eNewRecordType ever = add(Period::History);
  const eNewRecordType today = add(Period::Today);
  // Of the all-time records only the score is celebrated.
  m_eNewRecordType = ever == eNewRecordType::BestHistoryScore ? ever : today;
}

}  // namespace patience
