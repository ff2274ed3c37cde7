#pragma once

#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "shell/clock_mark.h"

namespace patience {

/// The player's settings and counters, as typed properties over the preferences. Nearly every
/// setter saves, and those of values that are on screen announce the change on the bus. The
/// often-read values are copies in memory.
class PlayerStorageMgr : public Halvo::TSingleton<PlayerStorageMgr> {
 public:
  /// Loads the copies and notes the first start.
  void InitData();

  // Settings.
  bool isOpenSound() const { return m_bOpenSound; }
  void set_isOpenSound(bool value);
  bool isDrawThreeCard() const { return m_bDrawThreeCards; }
  void set_isDrawThreeCard(bool value);
  bool isUseLeftHand() const { return m_bUseLeftHand; }
  void set_isUseLeftHand(bool value);
  /// Always true in the newer flow.
  bool isLargerTextCard() const;
  void set_isLargerTextCard(bool value);
  float animationSpeed() const { return m_fAnimationSpeed; }
  void set_animationSpeed(float value);
  int settingSuitCount() const { return m_nSettingSuitCount; }
  void set_settingSuitCount(int value);
  int spiderSuitCount() const;
  void set_spiderSuitCount(int value);
  std::string name() const;
  void set_name(std::string_view value);
  bool isFirstSettingInGame() const;
  void set_isFirstSettingInGame(bool value);
  int cardBack() const { return m_nCardBack; }
  /// The sequence difficulty remembered for a suit choice from 1 to 4.
  int GetSpiderSequenceIndex(int suitChooseIndex) const;
  void SetSpiderSequenceIndex(int suitCount, int seqIndex);

  // Progress and collection. The live coins and experience are `DataManager`'s.
  int coin() const;
  void set_coin(int value);
  int exp() const;
  void set_exp(int value);
  int starCount() const { return m_nStarCount; }
  void set_starCount(int value);
  int openStarBoxCount() const;
  void set_openStarBoxCount(int value);
  int starBoxNoItemsTimes() const;
  void set_starBoxNoItemsTimes(int value);
  int newMedalCount() const;
  void set_newMedalCount(int value);
  /// Step 1 is kept as 101: the guide goes on in its second list.
  int guideStep() const { return m_nGuideStep; }
  void set_guideStep(int value);
  bool firstGeneratorBagItem() const;
  void set_firstGeneratorBagItem(bool value);
  /// -1 for none, also when the stored index is no animation's.
  int forcedWinAnimation() const;
  void set_forcedWinAnimation(int value);
  int bestWinSuit() const { return m_nBestWinSuit; }
  void set_bestWinSuit(int value);
  int bestWinSeqIndex() const { return m_nBestWinSeqIndex; }
  void set_bestWinSeqIndex(int value);

  // Game counters. The random-deal counters without a game in their name are Spider's.
  /// More than five wins end the guide.
  int totalWinCount() const { return m_nTotalWinCount; }
  void set_totalWinCount(int value);
  int totalSolitaireWinCount() const;
  void set_totalSolitaireWinCount(int value);
  int totalSpiderWinCount() const { return totalWinCount() - totalSolitaireWinCount(); }
  int totalPlayCount() const { return m_nTotalPlayCount; }
  void set_totalPlayCount(int value);
  int totalRandomWinCount() const { return m_nTotalWinRandomCount; }
  void set_totalRandomWinCount(int value);
  int totalRandomCount() const { return m_nTotalPlayRandomCount; }
  void set_totalRandomCount(int value);
  int totalSolitaireRandomWinCount() const;
  void set_totalSolitaireRandomWinCount(int value);
  /// Reaching one of the win-deal intervals restarts the count of wins.
  int totalSolitaireRandomCount() const;
  void set_totalSolitaireRandomCount(int value);
  int serialLostCount() const { return m_nSerialLostCount; }
  void set_serialLostCount(int value);

  // Counters of the day, which `DataManager` resets.
  int todayWinCount() const { return m_nTodayWinCount; }
  void set_todayWinCount(int value);
  void set_yesterdayWinCount(int value);
  int todayWatchVideoCount() const;
  void set_todayWatchVideoCount(int value);
  int todayLuckySpinCount() const;
  void set_todayLuckySpinCount(int value);
  int todayFlipCardCount() const;
  void set_todayFlipCardCount(int value);
  void set_todayHomepageVideoCount(int value);
  bool todayOpenedMoreGame() const { return m_bTodayOpenedMoreGame; }
  void set_todayOpenedMoreGame(bool value);
  void set_watchCoinVideoTime(std::string_view value);

  // Prompts, the first start and the device.
  int showRatePanelCount() const { return m_nShowRateCount; }
  void set_showRatePanelCount(int value);
  int showMessengerSharePanelCount() const { return m_nShowMessengerShareCount; }
  void set_showMessengerSharePanelCount(int value);
  const std::string& lastMessengerShareDay() const { return m_lastMessengerShareDay; }
  void set_lastMessengerShareDay(std::string_view value);
  const std::string& strFirstPlayDate() const { return m_strFirstPlayDate; }
  bool isFirstPlayDay() const { return m_bFirstPlayDay; }
  int daysAfterFirstPlayDate() const;
  /// False after `InitData` even on the first start; ask `isFirstPlayDay`.
  bool isFirstOpenApplication() const { return m_bFirstOpenApplication; }
  void set_isFirstOpenApplication(bool value);
  void set_isFirstOpenMagicWand(bool value);
  bool isSpiderMode() const { return true; }
  void set_isSpiderMode(bool value);
  /// Keeps the lowest value, and reports a few new lows to analytics.
  void set_averageFps(float value);

  // In memory only. Each count of games towards an offer starts at its configured interval.
  int countTimesOfResultBox();
  void set_countTimesOfResultBox(int value) { _countTimesOfResultBox = value; }
  int countTimesOfHomeSpinButton();
  void set_countTimesOfHomeSpinButton(int value) { _countTimesOfHomeSpinButton = value; }
  int countTimesOfGameSpinButton();
  void set_countTimesOfGameSpinButton(int value) { _countTimesOfGameSpinButton = value; }
  /// When the pause flow last showed a full-screen ad; before any, the start of unix time.
  const ClockMark& lastShowPauseFull() const { return _lastShowPauseFull; }
  void set_lastShowPauseFull(ClockMark value) { _lastShowPauseFull = value; }

 private:
  static constexpr float kNoLowFps = 100;
  static constexpr float kReportedBelowFps = 40;

  void LoadCopies();

  bool m_bFirstOpenApplication = false;
  bool m_bFirstPlayDay = false;
  std::string m_strFirstPlayDate;
  bool m_bOpenSound = false;
  bool m_bDrawThreeCards = false;
  bool m_bUseLeftHand = false;
  bool m_bLargerTextCard = false;
  float m_fAnimationSpeed = 1;
  int m_nSettingSuitCount = 1;
  int m_nCardTheme = 0;
  int m_nCardBack = 0;
  std::string m_strWatchCoinVideoTime;
  bool m_bFirstOpenDaily = false;
  int m_nGuideStep = 0;
  int m_nStarCount = 0;
  int m_nShowRateCount = 0;
  int m_nTotalWinCount = 0;
  int m_nTotalPlayCount = 0;
  int m_nTodayWinCount = 0;
  int m_nYesterDayWinCount = 0;
  int m_nTotalWinRandomCount = 0;
  int m_nTotalPlayRandomCount = 0;
  int m_nShowMessengerShareCount = 0;
  std::string m_lastMessengerShareDay;
  float m_fLowerAverageFPS = kNoLowFps;
  float m_fPostedLowerAverageFps = kReportedBelowFps;
  int m_nMaxPostFPSTime = 3;  // frame-rate reports left in this run
  int m_nSerialLostCount = 0;
  int m_nBestWinSuit = 1;
  int m_nBestWinSeqIndex = 0;
  bool m_bTodayOpenedMoreGame = false;
  int _countTimesOfResultBox = -1;
  int _countTimesOfHomeSpinButton = -1;
  int _countTimesOfGameSpinButton = -1;
  ClockMark _lastShowPauseFull;
};

}  // namespace patience
