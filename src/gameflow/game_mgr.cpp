/*
 * Steers the app between menu and game. Starting a game creates its data, sets the kind of game
 * and hands the data to the Solitaire or Spider table; ending it records the result and plays the
 * win animation or may show an ad; entering the menu drops both data and table. A config switch
 * selects a newer flow, which has no stay in the menu and goes straight on to a Spider game. The
 * manager owns the data that the tables work on, so a game must be ended before its data is
 * replaced. Pausing and the back key lead to a panel that freezes time.
 */
#include "gameflow/game_mgr.h"

#include "data/config/vo_game_config.h"
#include "data/storage/player_prefs_mgr.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/io/strings.h"
#include "engine/scene/input.h"
#include "framework/log.h"
#include "framework/pqueue.h"
#include "framework/timer/timer.h"
#include "gameflow/aids/pause_panel.h"
#include "gameflow/bars/bottom_panel.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/start/start_game_mode_dialog.h"
#include "gameflow/wall_clock.h"
#include "rewards/offers/fly_box/ui_fly_box.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/facades/ts_ad.h"
#include "services/ads/facades/ts_cb.h"
#include "services/analytics/ts_sta.h"
#include "services/analytics/vo_adjust.h"
#include "services/bridge/wn_jni.h"
#include "shell/screens/ui_mgr.h"
#include "shell/utils.h"
#include "solitaire/game_manager.h"
#include "spider/spider_table.h"
#include "tasks/notifications/task_daily_challenge.h"
#include "tasks/tasks_mgr.h"

namespace patience {
namespace {

constexpr const char* kSavedSpiderKey = "SaveSpider";

constexpr int kLongestLossWithoutAd = 60;  // seconds

constexpr double kAwayForPausePanel = 1;  // seconds
constexpr double kAwayForChallengeDate = 5;

constexpr int kNoSubDifficulty = -1;
// Figures so poor that the tutorial never stands as a best game.
constexpr int kTutorialMoves = 500;
constexpr int kTutorialSeconds = 3600;

// The scale of the Solitaire table at which a win animation has its own size.
constexpr float kWinAnimationTableScale = 0.9f;

// Counts wins of either game. Until the first one the app behaves differently at launch, at game
// start and on return from the background.
bool HasWon() { return PlayerStorageMgr::S().totalWinCount() > 0; }

void OpenHintArea() { UIMgr::current()->OpenGamePanel(eUIClassName::GameHintPanel); }

void ReportGameStart() {
  VoAdjust::EnterGame();
  TsSta::OnPlayLevel(SaturatingAdd(PlayerStorageMgr::S().totalWinCount(), 1), "");
}

void ShowInGameBanner() {
  auto& ads = ADMgr::S();
  if (ads.AskForABanner(AdPosition::kBanner, false)) {
    ads.ShowBanner(AdPosition::kBanner);
  } else {
    // A banner left from earlier would otherwise stay up when none is granted now.
    ads.HideBanner();
  }
}

// The win comes a moment after the last move. What the player has opened meanwhile would cover the
// celebration, and go on offering a game that is over.
void CloseMenusOverGame() {
  using Id = eUIClassName;
  for (const Id dialog : {Id::BackDialog, Id::MagicWandDialog, Id::InGameSettingDialog,
                          Id::InGameShopDialog, Id::SolitaireDailyStatisticsDialog}) {
    UIMgr::current()->CloseUIDialog(dialog);
  }
  if (auto* bottom = BottomPanel::Find(); bottom && bottom->ShowsMenu())
    Halvo::Send(Halvo::eUICommonMessage::ChangeStatus);
}

}  // namespace

GameMgr::GameMgr() = default;
GameMgr::~GameMgr() = default;

void GameMgr::OnFirstFrame() {
  Halvo::Send(Halvo::ePropertyMessage::ChangeTheme);
  UIMgr& ui = *UIMgr::current();
  m_bSetUp = true;
  m_setUpOn = ui;
  ui.OpenDontDestroyPanel(eUIClassName::BlockPanel, [](Node& block) { block.SetActive(false); });
  RegisterMessages();
  ui.OpenDontDestroyPanel(eUIClassName::TopPanel);
  ui.OpenDontDestroyPanel(eUIClassName::BottomPanel);

  // In the older flow a player without a win gets only the choice of game: both bars are hidden,
  // and the early return skips the menu, the launch ad call and the launch tasks.
  if (!HasWon() && !VoGameConfig::VersionIsNew()) {
    if (auto* top = TopPanel::Find()) top->ForceHideAll();
    if (auto* bottom = BottomPanel::Find()) bottom->ForceHideAll();
    StartGameModeDialog::Show(false);
    return;
  }
  EnterMainMenu(true);
  TsAd::Launch();
  QueueLaunchTasks();
}

// Before the setup any screens will do; afterwards only those it was set up on, so a replaced UI
// manager makes this false.
bool GameMgr::ServesTheseScreens() const { return !m_bSetUp || m_setUpOn == UIMgr::current(); }

// Null unless Spider is the current game, even if a table is still referenced. Callers can thus
// try both games in turn, and at most one of them answers.
Spider::SpiderTable* GameMgr::RunningSpider() const {
  return m_eGameType == eGameType::Spider ? m_SpiderTable.Get() : nullptr;
}

GameManager* GameMgr::RunningSolitaire() const {
  return m_eGameType == eGameType::Solitaire ? GameManager::Instance() : nullptr;
}

GameData* GameMgr::GetGameData() const {
  // This only logs. The caller still gets whatever is there, which is null when no game data
  // exists.
  if (!IsInGame() || !m_pGameData) Halvo::Log::e("GetGameData: no game is running");
  return m_pGameData.get();
}

bool GameMgr::CanUseMagic() const {
  if (!IsInGame()) return false;
  if (auto* spider = RunningSpider()) return spider->CanUseMagic();
  return m_eGameType == eGameType::Solitaire;
}

void GameMgr::ChangeGameStatus(eGameStatus newStatus, int nAddStar) {
  // The newer flow passes from game to game without the menu status, so there an unchanged status
  // has to be announced again for listeners to notice the new game.
  if (newStatus == m_eGameStatus && !VoGameConfig::VersionIsNew()) return;
  Halvo::Log::i("ChangeGameStatus : {0}", newStatus == eGameStatus::InGame ? "InGame" : "InMenu");
  m_eGameStatus = newStatus;
  Halvo::Send(Halvo::eUICommonMessage::ChangeStatus, nAddStar);
}

void GameMgr::StartGame(eGameDealType gameDealType, int nSpecialDifficult, int nSuitCount,
                        int nGameNumber, eGameType gameType) {
  const bool newerFlow = VoGameConfig::VersionIsNew();
  // Books the unfinished game as a loss. It has to happen while the data and the kind of game are
  // still the old ones, because the statistics are chosen by them.
  if (newerFlow && IsInGame() && m_pGameData) EndGame(false);
  ShowInGameBanner();
  m_pGameData.reset();
  m_SpiderTable = nullptr;
  if (HasWon()) {
    TasksMgr::S().StopShowAppLaunchNotification();
    if (!newerFlow) m_homeQueue.reset();
  }

  // Set before the status message and the tables' start, since the game data and the lookups for
  // the running table ask for these values.
  m_eGameType = gameType;
  m_eGameDealType = gameDealType;
  m_bWinUncounted = false;
  ChangeGameStatus(eGameStatus::InGame, 0);
  if (gameType == eGameType::Solitaire) StartSolitaire();
  if (gameType == eGameType::Spider) StartSpider(nSpecialDifficult, nSuitCount, nGameNumber);
  OpenHintArea();
  ReportGameStart();
}

void GameMgr::StartSolitaire() {
  const auto& player = PlayerStorageMgr::S();
  // Every Solitaire game is the tutorial until the first Solitaire win; Spider wins do not count
  // here.
  m_bInTutorial = player.totalSolitaireWinCount() == 0;
  if (m_bInTutorial) {
    m_pGameData =
        std::make_unique<GameData>(1, kNoSubDifficulty, kTutorialMoves, 0, kTutorialSeconds);
    GameManager::Instance()->ShowTutorial(*m_pGameData);
    // The table calls the tutorial off when its data is unusable.
    if (auto* bottom = BottomPanel::Find(); bottom && m_bInTutorial) bottom->ForceHideInGame();
  } else {
    const int drawCount = player.isDrawThreeCard() ? 3 : 1;
    m_pGameData = std::make_unique<GameData>(drawCount, kNoSubDifficulty, 0, 0, 0);
    GameManager::Instance()->StartGame(*m_pGameData);
  }
}

void GameMgr::StartSpider(int nSpecialDifficult, int nSuitCount, int nGameNumber) {
  m_bInTutorial = false;
  // The placeholder is resolved before the data is created, because the suit count becomes part of
  // the statistics key.
  if (nSuitCount == kStoredSuitCount) nSuitCount = PlayerStorageMgr::S().spiderSuitCount();
  m_pGameData = std::make_unique<GameData>(nSuitCount, nSpecialDifficult, 0, 0, 0);
  Node* panel = UIMgr::current()->OpenGamePanel(eUIClassName::SpiderGamePanel);
  // Without a panel the data exists but no table does, so the lookup for a running Spider table
  // gives null.
  if (!panel) return;

  m_SpiderTable = panel->Require<Spider::SpiderTable>();
  // A saved game takes precedence: the table is then restored from it, and the requested game
  // number is not used.
  const std::string saved = Prefs().GetString(kSavedSpiderKey);
  if (saved.empty()) {
    m_SpiderTable->StartGame(*m_pGameData, nSpecialDifficult, nGameNumber, false, "");
  } else {
    m_SpiderTable->StartGameWithSavedData(saved, *m_pGameData);
  }
}

void GameMgr::StartNextSpiderGame() {
  StartGame(eGameDealType::Play, 0, kStoredSuitCount, kAnyGameNumber, eGameType::Spider);
}

void GameMgr::RestartGame(bool bNewDeal) {
  if (!m_pGameData) return;
  // Records the game as a loss with its real figures, which the reset below sets to 0. The data
  // object itself is kept and used again.
  EndGame(false);
  if (auto* bottom = BottomPanel::Find()) bottom->Reactive();
  m_pGameData->Reset(0, 0, 0);
  // Ending the game has closed the hint panel; it is opened again a moment later, after the table
  // has been restarted below.
  Halvo::Timer::S().Post2Scale(
      this, [](int) { OpenHintArea(); }, 0.01f);
  if (auto* solitaire = RunningSolitaire()) solitaire->RestartGame(bNewDeal);
  if (auto* spider = RunningSpider()) spider->RestartGame(bNewDeal);
  ReportGameStart();
}

void GameMgr::EndGame(bool bWinGame) {
  if (!m_pGameData) return;
  if (m_bInTutorial) GameManager::Instance()->StopTutorial();
  // Comes before the animation and the ad check, so the clock has stopped and the counters already
  // include this game.
  m_pGameData->SetResult(bWinGame);

  UIMgr& ui = *UIMgr::current();
  ui.CloseGamePanel(eUIClassName::GameHintPanel);
  ui.CloseUIDialog(eUIClassName::DailyChallengeDateDialog);
  ui.CloseUIDialog(eUIClassName::InGameBagDialog);
  ui.CloseUIDialog(eUIClassName::DailyStatisticsDialog);
  if (auto* flyBox = UIFlyBox::Current()) flyBox->Freeze();

  if (bWinGame) {
    m_bWinUncounted = true;
    PlayWinAnimation();
  } else if (m_pGameData->PlayedTime() > kLongestLossWithoutAd) {
    ADMgr::S().ShowInterstitialAD(AdPosition::kLostGame);
  }
}

void GameMgr::PlayWinAnimation() {
  CloseMenusOverGame();
  if (auto* bottom = BottomPanel::Find()) bottom->ForceHideInGame();
  if (auto* top = TopPanel::Find()) top->ForceHideInGame();
  TaskDailyChallenge::S().RefreshNotification();
  // Relative to the scale at which the animation has its own size: a table scaled to 0.45 plays it
  // at half size. Spider takes its scale from the Solitaire table's node too.
  const Vec2 scale = GameManager::Instance()->node().scale / kWinAnimationTableScale;
  if (auto* solitaire = RunningSolitaire()) solitaire->PlayWinAnimation(scale);
  if (auto* spider = RunningSpider()) spider->PlayWinAnimation(scale);
}

void GameMgr::EnterMainMenu(bool bLanuch) {
  UIMgr& ui = *UIMgr::current();
  // These lookups depend on the kind of game, so the tables must be left before it is set to none
  // further down.
  if (m_eGameType == eGameType::Spider) ui.CloseGamePanel(eUIClassName::SpiderGamePanel);
  if (auto* solitaire = RunningSolitaire()) solitaire->BackToMenu();
  ui.CloseGamePanel(eUIClassName::GameHintPanel);

  // The star is copied out before the data is dropped. Without data the earlier count stays.
  if (m_pGameData) m_nAddStarCount = m_pGameData->RewardStar();
  const bool newerFlow = VoGameConfig::VersionIsNew();
  if (!newerFlow) ChangeGameStatus(eGameStatus::InMenu, m_nAddStarCount);
  m_pGameData.reset();
  m_eGameType = eGameType::None;
  m_SpiderTable = nullptr;

  // At launch the first frame makes the ad call and queues its own tasks, so here they are left
  // out.
  if (!bLanuch) {
    TsAd::Launch();
    QueueBackHomeTasks();
  }
  CacheCrossPromotion();
  if (newerFlow) StartNextSpiderGame();
}

void GameMgr::CacheCrossPromotion() {
  const auto& player = PlayerStorageMgr::S();
  const DateTime now = DateTime::Now();
  // A first-play date that cannot be parsed counts as now, which gives 0 days.
  const int days = Utils::DayDiff(DateTime::Parse(player.strFirstPlayDate()).value_or(now), now);
  const int dayLimit = VoGameConfig::GetShowMoreGameDayLimit();
  // With a limit of 3, day differences 0 and 1 stop here and 2 passes. A limit of 0 or less
  // switches the check off.
  if (dayLimit > 0 && days + 1 < dayLimit) return;

  // A limit below 1 means never, not at once.
  const auto reached = [&](int limit) { return limit >= 1 && player.totalWinCount() >= limit; };
  if (reached(VoGameConfig::GetMoreGameStartCacheLevelLimit()) && !m_bStartedCacheMoreGame) {
    // The flag lets this request go out once per manager, while the banner is requested on each
    // pass.
    m_bStartedCacheMoreGame = true;
    TsCB::CacheMoreGames();
  }
  if (reached(VoGameConfig::GetBannerStartCacheLevelLimit())) TsCB::CacheBanner();
}

void GameMgr::GuideSuitGame(bool bRestart) {
  // The tasks are queued in both flows; only the newer one also starts or restarts a game here.
  QueueBackHomeTasks();
  if (!VoGameConfig::VersionIsNew()) return;
  if (bRestart) {
    RestartGame(false);
  } else {
    StartNextSpiderGame();
  }
}

void GameMgr::SaveGame() {
  // A challenge is never saved, so it cannot overwrite the ordinary Spider game stored under the
  // same key. Without a Spider table there is nothing to write.
  if (m_eGameDealType == eGameDealType::Challenge || !m_SpiderTable) return;
  PlayerPrefsMgr::SetString(kSavedSpiderKey, m_SpiderTable->SaveToJson(), true);
  PlayerPrefsMgr::Save(false);
}

void GameMgr::ClearGame() { PlayerPrefsMgr::DeleteKey(kSavedSpiderKey, true); }

void GameMgr::ChangeCheatAuto() {
  if (auto* solitaire = RunningSolitaire()) solitaire->SetAuto(!solitaire->isAuto());
  auto* spider = RunningSpider();
  // Recording can be toggled in one-suit games only. Switching it on also triggers the first hint
  // at once.
  if (!spider || m_pGameData->GameDifficulty() != 1) return;
  spider->SetRecording(!spider->Recording());
  if (spider->Recording()) spider->OnClickHint();
}

void GameMgr::OnFrame() {
  if (!Input::BackReleased() || ADMgr::S().m_adIsPresenting) return;
  // The back key works as a toggle: it closes a panel that is already pausing the game, and
  // otherwise opens the one for quitting.
  if (m_bPausingByFull) {
    PausePanel::ForceClose();
  } else {
    PausePanel::Show(PausePanel::PanelType::Quit);
    FreezeForPausePanel(true);
  }
}

void GameMgr::OnPause(bool paused) {
  TasksMgr::S().OnApplicationPauseManagerByGame(paused);
  if (!HasWon()) {
    // Before the first win an absence is not timed; only the mark is cleared, so that it does not
    // linger until later.
    if (!paused) WnJni::sIsPausedByApp = false;
  } else if (paused) {
    m_nPausedSecs = UnixSecondsNow();
  } else if (m_nPausedSecs > 0 && !std::exchange(*WnJni::sIsPausedByApp, false)) {
    // The condition reads the mark and clears it in one step, so a pause the app caused itself
    // skips this check once and the next return is handled normally.
    CheckComeBack();
  }
}

void GameMgr::CheckComeBack() {
  const double away = UnixSecondsNow() - m_nPausedSecs;
  // Time is frozen only if the panel really opened, because the call to show it stands last in the
  // condition. After 3 s away only this panel comes up; after 8 s in a challenge the date dialog
  // is asked for as well.
  if (away > kAwayForPausePanel && !m_bPausingByFull && !ADMgr::S().m_adIsPresenting &&
      PausePanel::Show(PausePanel::PanelType::Pause)) {
    FreezeForPausePanel(false);
  }
  if (away > kAwayForChallengeDate && IsInGame() && m_eGameDealType == eGameDealType::Challenge) {
    recvShowChallengeDate();
  }
}

void GameMgr::FreezeForPausePanel(bool isQuit) {
  // The flag keeps a return to the app from opening a second panel and tells the back key to close
  // this one. Scale 0 then halts everything that runs on scaled time.
  m_bPausingByFull = true;
  m_bPausePanelIsQuit = isQuit;
  Time::SetScale(0);
}

}  // namespace patience
