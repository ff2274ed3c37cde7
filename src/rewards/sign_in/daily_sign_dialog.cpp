/*
 * Lets the player tear off today's note and collect its coins, doubled by a video or by the free
 * guide. The first frame draws the notes, which also picks m_currentNote, then sets up the buttons
 * that depend on it. If today is unclaimed, callbacks lead from Reveal through TearOff to
 * ShowButtons. A watched video sets m_bWatchVideoSuccess and the amount shown; the coins
 * themselves are paid when Done is clicked.
 */
#include "rewards/sign_in/daily_sign_dialog.h"

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/event_system.h"
#include "gameflow/guide/guide_mgr.h"
#include "gameflow/rewarded_video.h"
#include "rewards/sign_in/daily_sign_checker_ctrl.h"
#include "rewards/sign_in/daily_sign_paper_animation.h"
#include "services/ads/ad_mgr.h"
#include "shell/sfx_mgr.h"
#include "tasks/prompts/open_prompt.h"
#include "tasks/sign_in/task_daily_sign.h"

namespace patience {
namespace {

constexpr std::array<int, TaskDailySign::kCycleDays> kCoins{100, 110, 120, 130, 140, 150, 180};
constexpr auto kFreeDoubleGuide = ConstData::eForceGuides::DailySignDoubleAD;

// Days count from 1, so day 7 reads index 6 and gives 180; a day outside 1 to 7 makes `at` throw.
int CoinsOf(int day) { return kCoins.at(day - 1); }

void Centre(Button& button) { button.node().anchoredPosition.x = 0; }

void DropCover(Node& cover) {
  constexpr float kSeconds = 1;
  constexpr Vec2 kFlipped{1.2f, -1};
  constexpr float kFallDelay = 0.1f;
  constexpr float kBelowScreen = -5.6f;
  tween::Scale(cover, kFlipped, kSeconds).OnComplete(&cover, [&cover] { cover.SetActive(false); });
  tween::MoveY(cover, kBelowScreen, kSeconds).SetDelay(kFallDelay).OnUpdate(&cover, [&cover] {
    cover.anchoredPosition = glm::round(cover.anchoredPosition);
  });
}

void Bounce(Node& coins) {
  constexpr float kSeconds = 0.3f;
  constexpr float kSwell = 1.3f;
  // Both targets are worked out while the sequence is built, before the coins move: from a scale
  // of 1 they swell to 1.3 and come back to 1.
  tween::Sequence(coins)
      .Append(tween::Scale(coins, coins.scale * kSwell, kSeconds).SetEase(Ease::InBack))
      .Append(tween::Scale(coins, coins.scale, kSeconds).SetEase(Ease::OutElastic));
}

Tween GrowIn(Button& button) {
  constexpr float kScale = 0.8f;
  constexpr float kSeconds = 0.4f;
  // Active at once even when the caller delays the tween; until then the button stays unseen at
  // the scale of 0 that SetUpButtons gave it.
  button.node().SetActive(true);
  return tween::Scale(button.node(), kScale, kSeconds).SetEase(Ease::InOutSine);
}

}  // namespace

void DailySignDialog::Show(int dayNO, CloseCallback callback) {
  ADMgr::S().HideBbanner();
  auto* dialog = OpenPrompt<DailySignDialog>(eUIClassName::DailySignDialog, std::move(callback));
  // OnFirstFrame marks today's note by this day, so it has to be set before then.
  if (dialog) dialog->currentDay = dayNO;
}

void DailySignDialog::OnFirstFrame() {
  constexpr float kRevealDelay = 1;
  const int multiple = TaskDailySign::S().GetDailyAwardMultiple();
  DrawNotes(multiple);
  SetUpButtons(multiple);
  RefreshCountdown();
  if (multiple > TaskDailySign::kUnclaimed || !m_currentNote) return;
  SFXMgr::S().Effect(EffectSound::ShowDailySigned);
  After(kRevealDelay, [this] { Reveal(); });
}

void DailySignDialog::OnFrame() {
  if (m_isShowTime) RefreshCountdown();
}

void DailySignDialog::OnDestroy() {
  if (Application::IsQuitting()) return;
  ADMgr::S().RemoveRewardVideoListener(AdPosition::kDailySign);
  Halvo::Send(Halvo::eUICommonMessage::RefreshDailySignIcon);
}

void DailySignDialog::DrawNotes(int multiple) {
  int day = 0;
  for (const Note& note : m_view.notes) {
    const bool isToday = ++day == currentDay;
    // On day 3, notes 1 and 2 count as claimed by their position alone; note 3 needs the stored
    // multiple.
    const bool claimed = day < currentDay || (isToday && multiple == TaskDailySign::kClaimed);
    note.amount->text = std::to_string(CoinsOf(day));
    note.cover->SetActive(!claimed);
    note.reward->SetActive(claimed);
    note.glow->SetActive(isToday);
    if (claimed) note.checkMark->setVisble(false, 1, nullptr);
    if (isToday) m_currentNote = note;
    if (isToday && !claimed) note.root->SetAsLastSibling();  // its cover falls over the others
  }
}

void DailySignDialog::SetUpButtons(int multiple) {
  const TaskDailySign& task = TaskDailySign::S();
  Button& done = *m_view.doneButton;
  Button& video = *m_view.videoButton;
  done.onClick.Add(this, &DailySignDialog::onClickDone);
  video.onClick.Add(this, &DailySignDialog::onClickVideo);
  m_view.m_buttonClose->onClick.Add(this, &DailySignDialog::onClickClose);
  m_view.m_buttonClose->node().SetActive(task.GetTodayIsSigned() || !m_currentNote);

  m_bHasVideo = task.HasVideoFunction();
  m_bAdGuide = DataManager::S().NeedShowForceGuide(kFreeDoubleGuide);
  m_view.m_goCoinIcon->SetActive(m_bAdGuide);
  m_view.m_goVideoIcon->SetActive(!m_bAdGuide);

  const bool videoAlone = !m_bAdGuide && multiple == TaskDailySign::kClaimed && m_currentNote;
  const bool doneAlone = multiple >= TaskDailySign::kDoubled;
  done.node().SetActive(doneAlone);
  // At full scale for a lone video too, though Done is inactive then: videoDismiss switches it on
  // without growing it in.
  done.node().SetScale(doneAlone || videoAlone ? 1 : 0);
  video.node().SetActive(videoAlone);
  video.node().SetScale(videoAlone ? 1 : 0);
  if (videoAlone) Centre(video);
  if (!m_bHasVideo && !m_bAdGuide) Centre(done);
}

void DailySignDialog::RefreshCountdown() {
  const Instant midnight = DateTime::Today().AddDays(1).ToInstant();
  // Rounded down, so 1.6 seconds left reads 00:00:01 and the last fraction reads 00:00:00. That
  // zero clears m_isShowTime, and OnFrame stops refreshing; as midnight is taken anew on each
  // call, going on would start a countdown of a whole day.
  const auto left = std::chrono::floor<std::chrono::seconds>(midnight - Time::Wall());
  const std::chrono::hh_mm_ss time(left);
  m_view.m_textNextRefreshTime->text =
      fmt::format("{}{:02}:{:02}:{:02}", Tr("NextRefreshDailyTime"), time.hours().count(),
                  time.minutes().count(), time.seconds().count());
  m_isShowTime = left.count() > 0;
}

void DailySignDialog::Reveal() {
  m_currentNote->reward->SetActive(true);
  m_currentNote->paper->StartShake(Guard([this] { TearOff(); }));
}

void DailySignDialog::TearOff() {
  constexpr float kBounceDelay = 0.3f;
  constexpr float kCheckDelay = 0.6f;
  // The coins bounce 0.3 seconds from here and the check mark starts at 0.6. The buttons wait
  // until the mark is whole.
  DropCover(*m_currentNote->cover);
  After(kBounceDelay, [this] { Bounce(*m_currentNote->coins); });
  After(kCheckDelay,
        [this] { m_currentNote->checkMark->setVisble(true, 0, Guard([this] { ShowButtons(); })); });
}

void DailySignDialog::ShowButtons() {
  constexpr float kDoneDelay = 0.12f;
  constexpr int kGuideMaskAlpha = 180;
  constexpr float kGuideMaskDelay = 0.4f;
  ADMgr::S().HideBbanner();
  GrowIn(*m_view.doneButton).SetDelay(kDoneDelay);
  if (m_bHasVideo || m_bAdGuide) GrowIn(*m_view.videoButton);
  if (!m_bAdGuide) return;
  GuideMgr::S().ProcessForceGuides(kFreeDoubleGuide, m_view.videoButton.Get(), true,
                                   kGuideMaskAlpha, kGuideMaskDelay, 0, 0);
}

void DailySignDialog::onClickVideo() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // The free double needs no ad and counts as a success right away.
  if (m_bAdGuide) return videoDismiss(true);
  if (!ADMgr::S().ShowVideoAD(AdPosition::kDailySign, true)) return;
  ADMgr::S().AddRewardVideoListener(
      AdPosition::kDailySign, Guard([this](bool result, ADMgr::AdType) { videoDismiss(result); }));
}

void DailySignDialog::videoDismiss(bool result) {
  if (!result) return;
  m_bWatchVideoSuccess = true;
  m_view.videoButton->node().SetActive(false);
  // The free double is used up here and not credited as a video; ShowButtons has already shown
  // Done in its case. After a video on a signed day, Done first appears here and replaces Close.
  if (!std::exchange(m_bAdGuide, false)) {
    CreditWatchedVideo();
    m_view.doneButton->node().SetActive(true);
    m_view.m_buttonClose->node().SetActive(false);
  }
  Centre(*m_view.doneButton);
  m_currentNote->amount->text = std::to_string(2 * CoinsOf(currentDay));
}

void DailySignDialog::onClickDone() {
  SFXMgr::S().Basic(BasicSound::Tap);
  TaskDailySign& task = TaskDailySign::S();
  // Paid before the day is marked as signed, because PayReward reads that mark to tell a first
  // claim from the second half.
  if (m_currentNote && task.GetDailyAwardMultiple() < TaskDailySign::kDoubled) PayReward();
  UIMgr::current()->CloseUIDialog(eUIClassName::DailySignDialog);
  if (m_currentNote && !task.GetTodayIsSigned()) task.SetTodayIsSigned(currentDay);
  CallOnce(closeCallback);
}

void DailySignDialog::PayReward() {
  TaskDailySign& task = TaskDailySign::S();
  // On a day already signed, one half of the double has been paid.
  const int shares = m_bWatchVideoSuccess && !task.GetTodayIsSigned() ? 2 : 1;
  task.SetDailyAwardMultiple(m_bWatchVideoSuccess ? TaskDailySign::kDoubled
                                                  : TaskDailySign::kClaimed);
  // On day 3, Done alone pays 120 and Done after a video 240; coming back later for the video pays
  // the other 120.
  DataManager::S().AddCoin(shares * CoinsOf(currentDay), /*bPlayAddCoinAction=*/true);
}

void DailySignDialog::onClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::DailySignDialog);
}

}  // namespace patience
