// GameMgr on the bus: commands that it hands to the running table.

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "gameflow/game_mgr.h"
#include "rewards/offers/fly_box/ui_fly_box.h"
#include "shell/screens/ui_mgr.h"
#include "shell/startup/loading_transition.h"
#include "solitaire/game_manager.h"
#include "spider/spider_table.h"

namespace patience {

using Halvo::Params;

// Ties each message to its handler; those for stars, guide steps and the win's stages are defined
// in GameMgr's other sources. A handler that needs the key or the parameters takes both, the rest
// take nothing.
void GameMgr::RegisterMessages() {
  using Game = Halvo::eGameMessage;
  using Property = Halvo::ePropertyMessage;
  using UI = Halvo::eUICommonMessage;
  using Halvo::Listen;

  Listen(Property::ChangeLeftOrRightHand, this, &GameMgr::recvChangeLeftOrRightHand);
  // The three card properties share one handler, which tells them apart by the key it receives.
  Listen(Property::ChangeCardSize, this, &GameMgr::recvChangeCardSprite);
  Listen(Property::ChangeCardFace, this, &GameMgr::recvChangeCardSprite);
  Listen(Property::ChangeCardBack, this, &GameMgr::recvChangeCardSprite);
  Listen(UI::FlyBoxDidClaimReward, this, &GameMgr::recvFlyBoxDidClaimReward);
  Listen(UI::RefreshStarCount, this, &GameMgr::recvRefreshStarCount);
  Listen(UI::GuideStepChanged, this, &GameMgr::recvGuideStepChanged);
  Listen(Game::ShowChallengeDate, this, &GameMgr::recvShowChallengeDate);
  Listen(Game::ProcessBestScoreOver, this, &GameMgr::recvProcessBestScoreOver);
  Listen(Game::ProcessDailyChallengeOver, this, &GameMgr::recvProcessDailyChallengeOver);
  Listen(Game::ProcessAddExpOver, this, &GameMgr::recvProcessAddExpOver);
  Listen(Game::ClickShowHint, this, &GameMgr::recvClickHint);
  Listen(Game::ClickUndo, this, &GameMgr::recvClickUndo);
  Listen(Game::PressUndo, this, &GameMgr::recvPressUndo);
  Listen(Game::UseMagicWand, this, &GameMgr::recvUseMagicWand);
  Listen(Game::ClickAutoWin, this, &GameMgr::recvClickAutoWin);
  Listen(Game::RefreshRewardBox, this, &GameMgr::recvRefreshRewardBox);
  Listen(Game::TriggerGameUpdate, this, &GameMgr::recvTiggerGameUpdate);
  Listen(Game::RestartGame, this, &GameMgr::recvRestartGame);
  Listen(UI::ReactiveInGameSpin, this, &GameMgr::recvRefreshBox);
}

// Like the handlers below, this asks for both tables and relies on the one of the other kind being
// null, so at most one of the two calls is made.
void GameMgr::recvChangeLeftOrRightHand() {
  if (!IsInGame()) return;
  if (auto* spider = RunningSpider()) spider->ChangeLeftOrRightHand();
  if (auto* solitaire = RunningSolitaire()) solitaire->ChangeLeftOrRightHand();
}

// Spider gets the key of the property that changed; Solitaire does the same full refresh for all
// three.
void GameMgr::recvChangeCardSprite(int key, const Params&) {
  if (!IsInGame()) return;
  if (auto* spider = RunningSpider()) spider->RefreshAllCardsSprites(key);
  if (auto* solitaire = RunningSolitaire()) {
    solitaire->RefreshAllCardsRes();
    solitaire->RefreshTableList();
  }
}

void GameMgr::recvFlyBoxDidClaimReward() {
  if (auto* flyBox = UIFlyBox::Current()) flyBox->Active(false);
}

// Doesn't depend on a running game, so it works from home as well.
void GameMgr::recvShowChallengeDate() {
  UIMgr::current()->OpenUIDialog(eUIClassName::DailyChallengeDateDialog);
}

// This and the other player commands down to auto win don't test IsInGame; a null table is what
// turns them into no-ops.
void GameMgr::recvClickHint() {
  if (auto* spider = RunningSpider()) spider->OnClickHint();
  if (auto* solitaire = RunningSolitaire()) solitaire->OnClickHint();
}

void GameMgr::recvClickUndo() {
  if (auto* spider = RunningSpider()) spider->OnClickUndo();
  if (auto* solitaire = RunningSolitaire()) solitaire->Undo();
}

// Only Spider reacts to this. Anything but true as the first parameter is passed on as false.
void GameMgr::recvPressUndo(int, const Params& param) {
  if (auto* spider = RunningSpider()) spider->OnTriggerPressUndo(param.Get<bool>(0) == true);
}

// Solitaire hears of both outcomes, Spider only of a wand that was taken.
void GameMgr::recvUseMagicWand(int, const Params& param) {
  const bool taken = param.Get<bool>(0) == true;
  if (auto* solitaire = RunningSolitaire()) solitaire->UseMagicWand(taken);
  if (auto* spider = RunningSpider(); spider && taken) spider->UseMagicToFinish();
}

void GameMgr::recvClickAutoWin() {
  if (auto* spider = RunningSpider()) spider->OnClickAutoWin();
  if (auto* solitaire = RunningSolitaire()) solitaire->OnAutoFinish();
}

void GameMgr::recvRefreshRewardBox() {
  if (!IsInGame()) return;
  if (auto* spider = RunningSpider()) spider->RefreshBoxOnExtraList();
  if (auto* solitaire = RunningSolitaire()) solitaire->RefreshBoxOnExtraList();
}

// Answers ReactiveInGameSpin by setting the table's request for another box refresh, where
// recvRefreshRewardBox calls the refresh itself.
void GameMgr::recvRefreshBox() {
  if (!IsInGame()) return;
  if (auto* spider = RunningSpider()) spider->SetRefreshBoxAgain();
  if (auto* solitaire = RunningSolitaire()) solitaire->SetRefreshBoxAgain();
}

void GameMgr::recvTiggerGameUpdate(int, const Params& param) {
  // Before the first move the message is dropped, so with Moves() at 0 a dialog doesn't touch the
  // table's pause state. The null test has to stand before Moves(), and a message with no
  // parameter or with two is ignored as well.
  if (!IsInGame() || !m_pGameData || m_pGameData->Moves() == 0 || param.size() != 1) return;
  const bool running = param.Get<bool>(0) == true;
  if (auto* spider = RunningSpider()) spider->PauseGameByPopDialog(running);
  if (auto* solitaire = RunningSolitaire()) solitaire->PauseGameByPopDialog(running);
}

// From the second line on, this may use only statics and other singletons, no member and no member
// function. Storage and progress are initialised again before the transition is requested, so the
// "game" scene is not asked for ahead of them.
void GameMgr::recvRestartGame() {
  Reset();  // this object is gone from here on; the next scene makes its successor
  if (Node* global = Scene::Find("Global")) global->Destroy();
  PlayerStorageMgr::S().InitData();
  DataManager::S().InitData();
  LoadingTransition::S()->TransitionSceneAsync("game");
}

}  // namespace patience
