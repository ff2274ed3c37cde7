#pragma once

#include <array>
#include <string>

#include "data/const_data.h"

namespace patience {

/// The statistics of one game variant over one period. It loads itself from its preference key,
/// a line of seven numbers, and saves itself whenever it changes. A best value of 0 is none yet.
class GameStatisticsData {
 public:
  enum class Period { History, Last, Today };

  static std::string SpiderKey(Period period, int suitCount, int sequenceIndex);
  static std::string SolitaireKey(Period period, int cardsDrawn);

  explicit GameStatisticsData(std::string strGameDataKeyName);

  /// Whether a best value improved since the player last looked.
  bool haveNewRecord() const { return m_bHaveNewRecord; }
  void set_haveNewRecord(bool value);
  int playCount() const { return m_nPlayCount; }
  int winCount() const { return m_nWinCount; }
  int bestScore() const { return m_nBestScore; }
  int fewestMoves() const { return m_nFewestMoves; }
  int shorestTime() const { return m_nShorestTime; }
  int totalTime() const { return m_nTotalTime; }

  /// Counts a game and answers the highest record that it set: score, then moves, then time.
  /// `nUsedTime` is the game's time as it stands for a best; the total time grows by
  /// `nPlayedTime`, the seconds truly played, which are the same unless the game had a head start.
  ConstData::eNewRecordType AddRecord(bool bWinGame, int nScore, int nMoves, int nUsedTime,
                                      bool bHistoryData, int nPlayedTime);
  ConstData::eNewRecordType AddRecord(bool bWinGame, int nScore, int nMoves, int nUsedTime,
                                      bool bHistoryData) {
    return AddRecord(bWinGame, nScore, nMoves, nUsedTime, bHistoryData, nUsedTime);
  }
  /// Takes the three values as the best ones, better or not.
  void SaveLastWinGameRecord(int nScore, int nMoves, int nUsedTime);

  void SaveToLocal();
  /// A malformed line is replaced by zeros.
  void SetDataFromRecord();
  /// Zeroes the record in memory only.
  void ResetData();
  /// Zeroes the record and deletes its key.
  void DeleteTodayData();

 private:
  /// In their stored order, after the flag.
  std::array<int*, 6> Figures();

  std::string m_strGameDataKeyName;
  bool m_bHaveNewRecord = false;
  int m_nPlayCount = 0;
  int m_nWinCount = 0;
  int m_nBestScore = 0;
  int m_nFewestMoves = 0;
  int m_nShorestTime = 0;
  int m_nTotalTime = 0;
};

}  // namespace patience
