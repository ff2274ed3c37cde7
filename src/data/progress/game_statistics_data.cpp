/*
 * Keeps the play counts, bests, total time and new-record flag of one group of games under one
 * preferences key. The constructor loads them, and AddRecord, SaveLastWinGameRecord and a changed
 * flag write the whole record back at once. Figures() sets the order for both writing and reading,
 * so the two cannot drift apart.
 */
#include "data/progress/game_statistics_data.h"

#include "engine/services.h"

namespace patience {
namespace {

const char* NameOf(GameStatisticsData::Period period) {
  // The period's number is the index here, so the order must follow the enum. The names are part
  // of the stored keys, and changing one leaves existing records unread.
  constexpr std::array kNames{"HISTORY", "LAST", "TODAY"};
  return kNames[static_cast<int>(period)];
}

}  // namespace

std::string GameStatisticsData::SpiderKey(Period period, int suitCount, int sequenceIndex) {
  return fmt::format("SPIDER{}STATISTICSDATA_{}_{}", NameOf(period), suitCount, sequenceIndex);
}

std::string GameStatisticsData::SolitaireKey(Period period, int cardsDrawn) {
  return fmt::format("SOLITAIRE{}STATISTICSDATA_{}", NameOf(period), cardsDrawn);
}

GameStatisticsData::GameStatisticsData(std::string strGameDataKeyName)
    : m_strGameDataKeyName(std::move(strGameDataKeyName)) {
  SetDataFromRecord();
}

void GameStatisticsData::set_haveNewRecord(bool value) {
  if (std::exchange(m_bHaveNewRecord, value) != value) SaveToLocal();
}

ConstData::eNewRecordType GameStatisticsData::AddRecord(bool bWinGame, int nScore, int nMoves,
                                                        int nUsedTime, bool bHistoryData,
                                                        int nPlayedTime) {
  using enum ConstData::eNewRecordType;
  auto result = None;
  const auto offer = [&](int& best, int value, bool better, ConstData::eNewRecordType record) {
    // A best of 0 means none yet, so the first win takes all three.
    if (best != 0 && !better) return;
    best = value;
    m_bHaveNewRecord = true;
    result = record;
  };

  m_nPlayCount = SaturatingAdd(m_nPlayCount, 1);
  m_nTotalTime = SaturatingAdd(m_nTotalTime, nPlayedTime);
  if (bWinGame) {
    m_nWinCount = SaturatingAdd(m_nWinCount, 1);
    // Each successful offer overwrites the result, so when several bests fall in one game the
    // score is reported before the moves, and the moves before the time.
    offer(m_nShorestTime, nUsedTime, nUsedTime < m_nShorestTime, BestTodayTime);
    offer(m_nFewestMoves, nMoves, nMoves < m_nFewestMoves, BestTodayMove);
    offer(m_nBestScore, nScore, nScore > m_nBestScore,
          bHistoryData ? BestHistoryScore : BestTodayScore);
  }
  SaveToLocal();
  return result;
}

void GameStatisticsData::SaveLastWinGameRecord(int nScore, int nMoves, int nUsedTime) {
  // Replaces the figures without comparing them and leaves the counts and total time alone.
  m_nBestScore = nScore;
  m_nFewestMoves = nMoves;
  m_nShorestTime = nUsedTime;
  SaveToLocal();
}

void GameStatisticsData::SaveToLocal() {
  std::string text = m_bHaveNewRecord ? "1" : "0";
  for (const int* figure : Figures()) text += fmt::format(",{}", *figure);
  Prefs().SetString(m_strGameDataKeyName, text);
  Prefs().Save();
}

void GameStatisticsData::SetDataFromRecord() {
  const std::string text = Prefs().GetString(m_strGameDataKeyName);
  if (text.empty()) return;

  const auto numbers = ParseInts(text, ',');
  const auto figures = Figures();
  // A flag and six figures make seven numbers; any other text is replaced by a record of zeros.
  if (!numbers || numbers->size() != figures.size() + 1) {
    ResetData();
    SaveToLocal();
    return;
  }
  m_bHaveNewRecord = numbers->front() == 1;
  for (std::size_t i = 0; i < figures.size(); ++i) *figures[i] = (*numbers)[i + 1];
}

void GameStatisticsData::ResetData() {
  m_bHaveNewRecord = false;
  for (int* figure : Figures()) *figure = 0;
}

void GameStatisticsData::DeleteTodayData() {
  if (m_strGameDataKeyName.empty()) return;
  Prefs().DeleteKey(m_strGameDataKeyName);
  // The zeros are not written back, so the key stays absent until the next save.
  ResetData();
}

std::array<int*, 6> GameStatisticsData::Figures() {
  // This order is the stored format: swapping two figures misreads existing records, and adding
  // one makes their length wrong, which resets them.
  return {&m_nPlayCount,   &m_nWinCount,    &m_nBestScore,
          &m_nFewestMoves, &m_nShorestTime, &m_nTotalTime};
}

}  // namespace patience
