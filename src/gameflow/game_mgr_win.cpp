// GameMgr's road from a won game to its result. Each step is ended by a message of the screen
// that shows it: record, daily challenge, experience; then come the daily tasks and the result.

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/game_mgr.h"
#include "gameflow/win/best_score_dialog.h"
#include "gameflow/win/win_reward_dialog.h"
#include "gameflow/win/win_rewards.h"
#include "services/bridge/wn_jni.h"
#include "shell/screens/ui_mgr.h"
#include "tasks/developer/test_dialog.h"

namespace patience {
namespace {

void CountExpInTopBar(int exp) {
  if (auto* top = TopPanel::Find()) top->AutoShowMenu(TopPanel::eAddType::EXP, exp);
}

}  // namespace

void GameMgr::StartWinEndProcess() {
  const auto& player = PlayerStorageMgr::S();
  const bool firstWinEver = player.isFirstPlayDay() && player.todayWinCount() == 1;
  const auto record = m_pGameData ? m_pGameData->NewScoreType() : ConstData::eNewRecordType::None;
  if (firstWinEver || record == ConstData::eNewRecordType::None) {
    Halvo::Send(Halvo::eGameMessage::ProcessBestScoreOver);
  } else if (auto* dialog =
                 UIMgr::current()->OpenUIDialog<BestScoreDialog>(eUIClassName::BestScoreDialog)) {
    dialog->ShowNewRecords(record);
  }
}

void GameMgr::recvProcessBestScoreOver() {
  if (m_eGameDealType == eGameDealType::Challenge && DataManager::S().ChallengeAwaitsCrown()) {
    UIMgr::current()->OpenUIDialog(eUIClassName::DailyChallengeSuccessDialog);
  } else {
    recvProcessDailyChallengeOver();
  }
}

void GameMgr::recvProcessDailyChallengeOver() {
  if (Application::IsQuitting()) return;
  const bool special = IsSpecialWinOfDay(PlayerStorageMgr::S().todayWinCount());
  ProcessAddExp(special ? kSpecialWinExpMultiple : 1);
}

void GameMgr::ProcessAddExp(int multiple) {
  UIMgr& ui = *UIMgr::current();
  if (!VoGameConfig::VersionIsNew()) {
    ui.OpenDontDestroyPanel(eUIClassName::TopPanel);
    CountExpInTopBar(multiple * (WnJni::IsTestOn("TestButton") ? TestDialog::kTestExp() : kWinExp));
    return;
  }
  auto* dialog = ui.OpenUIDialog<WinRewardDialog>(eUIClassName::WinRewardDialog);
  auto* top = TopPanel::Find();
  if (!dialog || !top) return;
  const int exp = multiple * kWinExp;
  dialog->SetExpInfo(exp, top->ExpSliderBarStartPos(), [exp] { CountExpInTopBar(exp); });
}

void GameMgr::recvProcessAddExpOver() {
  // The level-up dialog also sends this when it goes down with the app. The quit has counted the
  // win by then, and nothing more is shown.
  if (Application::IsQuitting()) {
    if (m_bWinUncounted) CountWinTowardsTheDay();
    return;
  }
  UIMgr* ui = UIMgr::current();
  if (ui) ui->CloseUIDialog(eUIClassName::WinRewardDialog);
  CountWinTowardsTheDay();
  DataManager* data = DataManager::TryS();
  if (ui && data)
    data->ProcessDailyTask(0, ui->Guard([ui] { ui->OpenUIDialog(eUIClassName::ResultDialog); }));
}

void GameMgr::CountWinTowardsTheDay() {
  m_bWinUncounted = false;
  using ConstData::eDailyTaskType;
  DataManager* data = DataManager::TryS();
  if (!data) return;
  if (m_eGameDealType == eGameDealType::Challenge) {
    data->AddDailyChallengeProgress();
    data->AddDailyTaskProgress(eDailyTaskType::Challenge, 1);
  }
  data->AddDailyTaskProgress(eDailyTaskType::Play, 1);
  data->AddDailyTaskProgress(eDailyTaskType::WatchVideo, 1);
}

// Closing the game while a win is celebrated keeps what it earned towards the day. Every screen is
// still up here, and the preferences are written once the scene has gone down.
void GameMgr::OnQuit() {
  if (m_bWinUncounted) CountWinTowardsTheDay();
}

}  // namespace patience
