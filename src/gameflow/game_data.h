#pragma once

#include <string>

#include "data/const_data.h"
#include "data/progress/game_statistics_data.h"
#include "engine/core/object.h"

namespace patience {

/// The record of the game being played: its moves, score and clock, which it announces on the bus.
/// `GameMgr` owns it and the table updates it through a `Ref`. When the game ends it writes the
/// player's counters and statistics.
class GameData final : public Object {
 public:
  /// The figures it starts with are a head start: they stand in the game's best time and moves,
  /// but the seconds are no time played, so the statistics' total time leaves them out.
  GameData(int nGameDifficulty, int nGameSubDifficulty, int defaultMoves, int defaultScore,
           int defaultPlayedTime);

  /// Stops the clock, forgets the wand, the new record and any head start, and announces the three
  /// figures, which were played (a resumed game's).
  void Reset(int defaultMoves, int defaultScore, int defaultPlayedTime);
  void TriggerGameTimer(bool bStart);
  /// The first move also starts the clock.
  void AddOneMove();
  /// The score never falls below 0.
  void AddScore(int nAddScore);
  /// Ends the game and records it.
  void SetResult(bool bWinGame);

  /// The statistics of this game's variant; null for a variant that has none.
  GameStatisticsData* Statistics(GameStatisticsData::Period period) const;

  // These setters announce nothing.
  int Moves() const { return m_nMoves; }
  void SetMoves(int value) { m_nMoves = value; }
  int Score() const { return m_nScore; }
  void SetScore(int value) { m_nScore = value; }
  int PlayedTime() const { return m_nPlayedTime; }
  void SetPlayedTime(int value) { m_nPlayedTime = value; }

  bool UseMagic() const { return m_bUseMagic; }
  void SetUseMagic(bool value) { m_bUseMagic = value; }
  ConstData::eNewRecordType NewScoreType() const { return m_eNewRecordType; }
  /// A line that describes the deal.
  const std::string& GameInfo() const { return m_strGameInfo; }
  void SetGameInfo(std::string value) { m_strGameInfo = std::move(value); }
  /// 1 once a win has been recorded.
  int RewardStar() const { return m_nRewardStar; }
  void SetRewardStar(int value) { m_nRewardStar = value; }
  /// Spider: the suits. Solitaire: the cards drawn at a time.
  int GameDifficulty() const { return m_nGameDifficulty; }
  void SetGameDifficulty(int value) { m_nGameDifficulty = value; }
  /// Spider: the sequence index. Solitaire: -1.
  int GameSubDifficulty() const { return m_nGameSubDifficulty; }
  void SetGameSubDifficulty(int value) { m_nGameSubDifficulty = value; }
  bool IsRandomDeal() const { return m_bIsRandomDeal; }
  void SetIsRandomDeal(bool value) { m_bIsRandomDeal = value; }

 private:
  void RefreshOneSecTime(int repeatCount);
  void SaveGameData(bool bWin);
  void RecordWin(int level);
  void RecordSpiderWin();
  void AddToStatistics(bool bWin);

  int m_nMoves = 0;
  int m_nScore = 0;
  int m_nPlayedTime = 0;
  int m_nHeadStartTime = 0;  // seconds of m_nPlayedTime that were given, not played
  int m_nGameTimer = -1;
  bool m_bUseMagic = false;
  ConstData::eNewRecordType m_eNewRecordType = ConstData::eNewRecordType::None;
  std::string m_strGameInfo;
  int m_nRewardStar = 0;
  int m_nGameDifficulty;
  int m_nGameSubDifficulty;
  bool m_bIsRandomDeal = false;
};

}  // namespace patience
