/*
 * Shows a daily task with its progress, and starts what it asks for: a game, the challenge
 * calendar or a video. SetCellData decides which button is offered. When a bonus is claimed, a
 * chain of tweens flips the cell, drops the finish stamp, jolts the reward and sends off the
 * tokens, each step starting the next when it completes.
 */
#include "rewards/daily_tasks/daily_task_cell.h"

#include "data/config/vo_game_config.h"
#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gameflow/rewarded_video.h"
#include "rewards/challenge/daily_challenge_panel.h"
#include "rewards/daily_tasks/daily_task_data.h"
#include "services/ads/ad_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "tasks/new_spider_game.h"

namespace patience {
namespace {

using ConstData::eDailyTaskType;

void CloseDialog() { UIMgr::current()->CloseUIDialog(eUIClassName::DailyTaskDialog); }

// A free function that uses no cell, so it can close the dialog first and still pay.
void PayForVideo(bool result, ADMgr::AdType) {
  constexpr float kClaimDelay = 1.5f;  // the coins fly first
  if (!result) return;
  CloseDialog();
  DataManager::S().AddCoin(DailyTaskCell::kVideoCoins, /*bPlayAddCoinAction=*/true);
  CreditWatchedVideo();
  DataManager::S().ProcessDailyTask(kClaimDelay, nullptr);
}

void StartGame() {
  constexpr int kWinsForStartDialog = 4;
  auto& player = PlayerStorageMgr::S();
  // While this is false, a player with 4 wins or more gets the start dialog, and one with 3 starts
  // at once with one suit. Otherwise the game starts with the suit count left as it is.
  if (!VoGameConfig::VersionIsNew()) {
    if (player.totalWinCount() >= kWinsForStartDialog) {
      UIMgr::current()->OpenUIDialog(eUIClassName::StartDialog);
      return;
    }
    player.set_spiderSuitCount(1);
  }
  StartNewSpiderGame();
}

void OpenCalendar() {
  UIMgr::current()->OpenUIPanel(eUIClassName::DailyChallengePanel, [](Node& panel) {
    panel.Require<DailyChallengePanel>().backFromGame = false;
  });
}

}  // namespace

void DailyTaskCell::OnCreate() {
  m_view.m_buttonGo->onClick.Add(this, &DailyTaskCell::onClickGo);
  m_view.m_buttonVideo->onClick.Add(this, &DailyTaskCell::onClickVideo);
}

void DailyTaskCell::OnDestroy() {
  if (!Application::IsQuitting()) ADMgr::S().RemoveRewardVideoListener(AdPosition::kDailyTask);
}

void DailyTaskCell::SetCellData(eDailyTaskType type, bool isAutoOpen, bool isFinishTask) {
  m_eDailyTaskType = type;
  // The type must have a task, since the result is dereferenced at once.
  const DailyTaskData& task = *DataManager::S().GetDailyTaskDataByType(type);
  const bool isVideo = type == eDailyTaskType::WatchVideo;
  // Neither button shows in a dialog that opened by itself or on a finished task.
  const bool offersAction = !isAutoOpen && !isFinishTask;
  m_view.m_textTaskReward->text = std::to_string(task.rewardValue());
  m_view.m_buttonGo->node().name = type == eDailyTaskType::Challenge ? "GoChallenge" : "GoPlay";
  m_view.m_buttonGo->node().SetActive(offersAction && !isVideo);
  m_view.m_buttonVideo->node().SetActive(offersAction && isVideo);
  m_view.m_imageFinish->node().SetActive(isFinishTask);
  m_view.m_cellBgImage->SetActive(isFinishTask);

  const int progress = DataManager::S().GetTaskFinishCountByType(type);
  const int target = task.conditionValue();
  // A video task counts as a single step, with its real target in the title. With a target of 3,
  // two videos still show 0/1 and the third shows 1/1.
  if (isVideo) {
    m_view.m_textTaskContent->text = Format(task.title(), target);
    ShowProgress(progress >= target ? 1 : 0, 1);
  } else {
    m_view.m_textTaskContent->text = task.title();
    ShowProgress(progress, target);
  }
}

void DailyTaskCell::ShowProgress(int progress, int target) {
  m_view.m_textTaskCondition->text = fmt::format("{}/{}", progress, target);
  // The cast avoids integer division, so 2 of 5 gives 0.4, and a target of 0 leaves the bar empty.
  m_view.m_sliderTaskCondition->SetValue(target > 0 ? float(progress) / target : 0);
}

void DailyTaskCell::DoCellClaimBonusAnimation(TokenArrivedCallback expFlyArrivedCallback) {
  constexpr float kDelay = 0.5f;
  constexpr float kSeconds = 0.5f;
  // Kept until FlyTokens, the last step, which begins about 2.1 seconds from here: 0.5 of delay,
  // 0.5 for the flip, 0.5 for the stamp and 0.6 for the jolt.
  m_tokenArrived = std::move(expFlyArrivedCallback);
  m_view.m_imageFinish->node().SetActive(false);
  tween::Value(*this, 0, 2, kSeconds, [this](float turn) { Flip(turn); })
      .SetDelay(kDelay)
      .SetEase(Ease::InOutSine)
      .OnComplete(this, [this] { DropStamp(); });
}

// It stands edge-on at 1, and shows its other side from there to 2.
void DailyTaskCell::Flip(float turn) {
  constexpr float kEdgeOn = 0.05f;
  // The height goes from 1 at turn 0 down to 0.05 at 1 and back to 1 at 2; at 1.5 it is 0.525. The
  // background changes at the thinnest point, where the swap shows least.
  m_view.m_container->scale = {1, Lerp(kEdgeOn, 1.f, std::abs(turn - 1))};
  m_view.m_cellBgImage->SetActive(turn >= 1);
}

void DailyTaskCell::DropStamp() {
  constexpr float kStartScale = 5;
  constexpr Vec2 kStartOffset{0, 120};
  constexpr float kSeconds = 0.5f;
  Image& stamp = *m_view.m_imageFinish;
  // The stamp's resting scale and place are copied here, before show(0) moves it. Read any later,
  // they would be the starting values, and the stamp would not come to rest where it belongs.
  const auto show = [&stamp, scale = stamp.node().scale, place = stamp.node().anchoredPosition,
                     kStartOffset](float progress) {
    stamp.node().scale = Lerp(scale * float{kStartScale}, scale, progress);
    stamp.node().anchoredPosition = Lerp(place + kStartOffset, place, progress);
    stamp.color = kWhite.WithAlpha(progress);
  };
  // Puts the stamp at its start, fully transparent, before it is activated, so that it does not
  // flash at rest.
  show(0);
  stamp.node().SetActive(true);
  tween::Custom(stamp, kSeconds, show).SetEase(Ease::InCirc).OnComplete(this, [this] {
    KnockStamp();
  });
}

void DailyTaskCell::KnockStamp() {
  constexpr float kJolt = 1.5f;
  constexpr float kSeconds = 0.6f;
  SFXMgr::S().Effect(EffectSound::KnockSeal);
  Node& reward = m_view.m_textTaskReward->node();
  reward.SetScale(kJolt);
  tween::Scale(reward, 1, kSeconds).OnComplete(this, [this] { FlyTokens(); });
}

void DailyTaskCell::FlyTokens() {
  constexpr int kTokens = 100;
  // The callback is moved out, so another run needs a new one from DoCellClaimBonusAnimation.
  // topBarExpImage must be set by now, as the tokens take their goal and size from it.
  UIMgr::current()->ShowTokensFlyAnimation(
      kTokens, m_view.m_spriteExp, m_view.m_imageTaskRewardIcon->Position(),
      topBarExpImage->Position(), topBarExpImage->Size(), nullptr, std::move(m_tokenArrived));
}

void DailyTaskCell::onClickGo() {
  SFXMgr::S().Basic(BasicSound::Tap);
  CloseDialog();
  // A video task matches neither test; SetCellData hides this button for it.
  if (m_eDailyTaskType == eDailyTaskType::Challenge) OpenCalendar();
  if (m_eDailyTaskType == eDailyTaskType::Play) StartGame();
}

void DailyTaskCell::onClickVideo() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // The listener is added only if the video is shown, and OnDestroy removes it for the same
  // position.
  if (ADMgr::S().ShowVideoAD(AdPosition::kDailyTask, true)) {
    ADMgr::S().AddRewardVideoListener(AdPosition::kDailyTask, PayForVideo);
  }
}

}  // namespace patience
