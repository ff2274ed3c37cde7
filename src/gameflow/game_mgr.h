#pragma once

#include <memory>
#include <span>

#include "framework/event_system.h"
#include "framework/singleton.h"
#include "gameflow/game_data.h"
#include "gameflow/game_types.h"

namespace patience {

class GameManager;
class UIMgr;
namespace Spider {
class SpiderTable;
}
namespace Ts {
class PQueue;
struct PQMessage;
}  // namespace Ts

/// Knows whether the player is at home or in a game, and which. It starts and ends games on the two
/// tables, forwards the bars' commands to the running one, leads from a win to the result, runs
/// the home screen's queue of pop-ups, and answers the back key and the app's return.
class GameMgr final : public Halvo::TMonoSingleton<GameMgr> {
 public:
  static constexpr std::string_view kAbsolutePath = "[Game]/GameMgr";
  /// For `StartGame`: the suit count of the player's settings, and no particular deal.
  static constexpr int kStoredSuitCount = 0;
  static constexpr int kAnyGameNumber = -1;

  GameMgr();
  ~GameMgr() override;

  void InitData() { m_bStartedCacheMoreGame = false; }
  /// False for one that has set itself up on the screens of a scene that is gone: a late timer of
  /// the scene left for a reload may make one on its way out.
  bool ServesTheseScreens() const;

  /// A saved Spider game is resumed whatever is asked for; `ClearGame` first for a fresh deal.
  void StartGame(eGameDealType gameDealType, int nSpecialDifficult, int nSuitCount, int nGameNumber,
                 eGameType gameType);
  /// Counts the running game as lost and deals again.
  void RestartGame(bool bNewDeal);
  /// Records the game and closes its screens. The record and the table stay until `EnterMainMenu`.
  void EndGame(bool bWinGame);
  /// For the table to call when its win animation is over.
  void StartWinEndProcess();
  /// Leaves the game. The newer flow has no home screen and goes straight on to the next one.
  void EnterMainMenu(bool bLanuch);
  /// The play and replay buttons of the newer flow's menu.
  void GuideSuitGame(bool bRestart);
  /// Lets the home queue go on.
  void OnHomeTaskFinishedCallback() { DeQueueDelay(); }

  /// Logs an error when no game is running, and may then be null.
  GameData* GetGameData() const;
  /// The same without the complaint.
  GameData* FindGameData() const { return m_pGameData.get(); }
  bool IsInGame() const { return m_eGameStatus == eGameStatus::InGame; }
  bool CanUseMagic() const;

  /// Stores the Spider game, unless it is a challenge.
  void SaveGame();
  void ClearGame();
  /// A developer's switch: lets the table play by itself.
  void ChangeCheatAuto();

  eGameStatus GameStatus() const { return m_eGameStatus; }
  eGameType GameType() const { return m_eGameType; }
  void SetGameType(eGameType value) { m_eGameType = value; }
  eGameDealType GameDealType() const { return m_eGameDealType; }
  void SetGameDealType(eGameDealType value) { m_eGameDealType = value; }
  /// The pause panel is up and game time stands still.
  bool IsPausingByFull() const { return m_bPausingByFull; }
  void SetIsPausingByFull(bool value) { m_bPausingByFull = value; }
  bool PausePanelIsQuit() const { return m_bPausePanelIsQuit; }
  void SetPausePanelIsQuit(bool value) { m_bPausePanelIsQuit = value; }
  bool isInTutorial() const { return m_bInTutorial; }
  void set_isInTutorial(bool value) { m_bInTutorial = value; }

 private:
  enum class HomeTask;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  /// The table of the running game; null when that is of the other kind.
  Spider::SpiderTable* RunningSpider() const;
  GameManager* RunningSolitaire() const;

  void ChangeGameStatus(eGameStatus newStatus, int nAddStar);
  void StartSolitaire();
  void StartSpider(int nSpecialDifficult, int nSuitCount, int nGameNumber);
  void StartNextSpiderGame();
  void PlayWinAnimation();
  void CacheCrossPromotion();
  void CheckComeBack();
  void FreezeForPausePanel(bool isQuit);

  // game_mgr_messages.cpp
  void RegisterMessages();
  void recvChangeLeftOrRightHand();
  void recvChangeCardSprite(int key, const Halvo::Params&);
  void recvFlyBoxDidClaimReward();
  void recvShowChallengeDate();
  void recvClickHint();
  void recvClickUndo();
  void recvPressUndo(int key, const Halvo::Params& param);
  void recvUseMagicWand(int key, const Halvo::Params& param);
  void recvClickAutoWin();
  void recvRefreshRewardBox();
  void recvTiggerGameUpdate(int key, const Halvo::Params& param);
  void recvRestartGame();
  void recvRefreshBox();

  // game_mgr_win.cpp
  void recvProcessBestScoreOver();
  void recvProcessDailyChallengeOver();
  void ProcessAddExp(int multiple);
  void recvProcessAddExpOver();
  /// Counts the won game towards the daily challenge and the daily tasks.
  void CountWinTowardsTheDay();

  // game_mgr_home.cpp
  void QueueLaunchTasks();
  void QueueBackHomeTasks();
  void ReplaceHomeQueue(std::span<const std::pair<HomeTask, int>> tasks);
  void DeQueueDelay();
  Routine TakeHomeTaskNextFrame();
  void ContinueHomeQueueAfterPause();
  void OnPQMessage(Ts::PQueue& queue, Ts::PQMessage& message);
  void FlyStarToBox();
  void ShowBackToHomeGuide();
  void recvRefreshStarCount(int key, const Halvo::Params& param);
  void recvGuideStepChanged();

  eGameStatus m_eGameStatus = eGameStatus::None;
  eGameType m_eGameType = eGameType::None;
  eGameDealType m_eGameDealType = eGameDealType::None;
  bool m_bPausingByFull = false;
  bool m_bPausePanelIsQuit = false;
  bool m_bInTutorial = false;
  bool m_bStartedCacheMoreGame = false;
  bool m_bSetUp = false;
  bool m_bWinUncounted = false;      // won, and not yet counted towards the day
  bool m_bStarFlightBlocks = false;  // input waits for the flying star to land
  Ref<UIMgr> m_setUpOn;
  int m_nAddStarCount = 0;   // earned by the game just left
  double m_nPausedSecs = 0;  // unix time of the last pause
  std::unique_ptr<GameData> m_pGameData;
  Ref<Spider::SpiderTable> m_SpiderTable;
  std::unique_ptr<Ts::PQueue> m_homeQueue;
  Task m_corTaskQueue;
};

}  // namespace patience
