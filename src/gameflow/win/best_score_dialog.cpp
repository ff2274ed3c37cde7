/*
 * Runs the dialog through a record, a win's experience, or one after the other. ShowNewRecords
 * leads by tweens to LeaveRecord, which goes on to ShowWinAddExp in the newer flow and finishes in
 * the older. ShowExp serves both flows and ends, after a timer, in the action it was given. The
 * ends all pass through Close, then either send ProcessBestScoreOver or run the stored callback.
 * m_nShowingStatus tells a tap which end applies.
 */
#include "gameflow/win/best_score_dialog.h"

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/timer/timer.h"
#include "gameflow/game_mgr.h"
#include "gameflow/statistics/statistics_records.h"
#include "gameflow/win/pop_in.h"
#include "gameflow/win/win_rewards.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

using ConstData::eNewRecordType;

constexpr float kRecordPopSeconds = 0.5f;
constexpr float kValueDelay = 0.3f;
constexpr float kExpPopSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kLongLook = 2.5f;
constexpr float kShortLook = 1;

/// The terms of a record's two title lines are its name followed by "1" and by "2".
struct RecordKind {
  eNewRecordType type;
  std::string_view name;
  int (GameStatisticsData::*value)() const;
};
// The getters are called on today's record, for the history score too: a score that tops all time
// also tops today.
constexpr RecordKind kRecordKinds[] = {
    {eNewRecordType::BestHistoryScore, "Highest Score in History", &GameStatisticsData::bestScore},
    {eNewRecordType::BestTodayScore, "Highest Score Today", &GameStatisticsData::bestScore},
    {eNewRecordType::BestTodayMove, "Fewest Moves Today", &GameStatisticsData::fewestMoves},
    {eNewRecordType::BestTodayTime, "Shortest Time Today", &GameStatisticsData::shorestTime},
};

int TodayWins() { return PlayerStorageMgr::S().todayWinCount(); }

}  // namespace

void BestScoreDialog::OnCreate() {
  m_view.m_buttonSkip->onClick.Add(this, &BestScoreDialog::onClickSkip);
}

void BestScoreDialog::Show(Showing what) {
  m_nShowingStatus = what;
  m_view.m_goNewRecords->SetActive(what == Showing::Record);
  m_view.m_goSpecialWinRewrad->SetActive(what == Showing::Exp);
}

void BestScoreDialog::ShowNewRecords(eNewRecordType nNewRecordType) {
  Show(Showing::Record);
  // DescribeRecord comes first because it also writes the texts. With the two conditions swapped,
  // the older flow would never call it.
  if (!DescribeRecord(nNewRecordType) && VoGameConfig::VersionIsNew()) return ShowWinAddExp();

  SFXMgr::S().Effect(EffectSound::NewRecord);
  for (const auto& title : m_view.m_textNewRecordTitles)
    tween::PopIn(title->node(), kRecordPopSeconds);
  // The score's tween ends last, at 0.3 + 0.5 = 0.8 seconds, so it carries the step onward. It has
  // to run even when the score text is empty, as for the first win of the day.
  tween::PopIn(m_view.m_textScore->node(), kRecordPopSeconds)
      .SetDelay(kValueDelay)
      .OnComplete(this, [this] { LeaveRecord(); });
  m_view.m_goLight->SetActive(true);
}

bool BestScoreDialog::DescribeRecord(eNewRecordType type) {
  auto& [heading, title] = m_view.m_textNewRecordTitles;
  // The first win of the day goes before any record, whatever `type` is. The count must already
  // include this win.
  if (TodayWins() == 1) {
    heading->text = title->text = Tr("TodayFirstWin");
    heading->node().SetActive(false);  // once is enough
    m_view.m_textScore->text = "";
    return true;
  }

  const auto* kind = std::ranges::find(kRecordKinds, type, &RecordKind::type);
  const GameData* game = GameMgr::S().FindGameData();
  const auto* today = game ? game->Statistics(GameStatisticsData::Period::Today) : nullptr;
  // Tested before `kind` is read below, as a search without a match points past the table.
  if (kind == std::end(kRecordKinds) || !today) return false;

  heading->text = Tr(fmt::format("{}1", kind->name));
  title->text = Tr(fmt::format("{}2", kind->name));
  const int value = (today->*kind->value)();
  m_view.m_textScore->text = type == eNewRecordType::BestTodayTime
                                 ? DataManager::GetMinSecString(value)
                                 : statistics::NumberStyle::Current().Whole(value);
  return true;
}

void BestScoreDialog::LeaveRecord() {
  const bool newerFlow = VoGameConfig::VersionIsNew();
  // The newer flow shrinks just the record, because the experience may follow in the same dialog
  // and would vanish with a root scaled to 0. The older flow is done and shrinks everything.
  tween::Scale(newerFlow ? *m_view.m_goNewRecords : node(), 0, kShrinkSeconds)
      .SetDelay(kLongLook)
      .OnComplete(this, [this, newerFlow] { newerFlow ? ShowWinAddExp() : Finish(); });
}

void BestScoreDialog::ShowWinAddExp() {
  // A win that isn't special has nothing to show here, so the dialog ends at once.
  if (!IsSpecialWinOfDay(TodayWins())) return Finish();
  ShowExp(kWinExp * kSpecialWinExpMultiple, true, [this] {
    SFXMgr::S().Effect(EffectSound::AddExp);
    Finish();
  });
}

void BestScoreDialog::ShowWinAddExp(int nExp, Vec2 targetPosition, ExpCallback callBack) {
  m_vecTargetPosition = targetPosition;
  m_pShowWinAddExpCallback = std::move(callBack);
  // An amount above the plain win's marks the win as special.
  ShowExp(nExp, nExp > kWinExp, [this] { HandOverExp(false); });
}

void BestScoreDialog::ShowExp(int exp, bool special, Action then) {
  Show(Showing::Exp);
  SFXMgr::S().Effect(EffectSound::GetPlayerExp);
  m_view.m_textExp->text = "+" + std::to_string(exp);
  m_view.m_textSpecialWin->node().SetActive(special);
  if (special) {
    m_view.m_goLight->SetActive(true);
    m_view.m_textSpecialWin->text = Tr("Win of the day", TodayWins());
    tween::PopIn(m_view.m_textSpecialWin->node(), kExpPopSeconds);
  }
  tween::PopIn(*m_view.m_goExpScaleArea, kExpPopSeconds).OnComplete(this, [this, special, then] {
    // The wait starts once the pop-in is over, so the amount shows for 0.3 + 2.5 seconds on a
    // special win and 0.3 + 1 otherwise. The id is kept so that Close can cancel the wait after a
    // tap.
    m_nTimerID = Halvo::Timer::S().Post2Scale(
        this, [then](int) { then(); }, special ? kLongLook : kShortLook);
  });
}

void BestScoreDialog::HandOverExp(bool skipped) {
  SFXMgr::S().Effect(EffectSound::AddExp);
  UIMgr::current()->ShowGetCoinsFlyCoinsIconToTop({0, 0}, m_vecTargetPosition,
                                                  ResMgr::S().GetExpIcon());
  Close();
  // Runs after Close, with true if a tap cut the display short.
  CallOnce(m_pShowWinAddExpCallback, skipped);
}

void BestScoreDialog::onClickSkip() {
  // Close resets the status, so a second tap can't end the dialog twice.
  if (m_nShowingStatus == Showing::Nothing) return;
  if (m_nShowingStatus == Showing::Exp && !VoGameConfig::VersionIsNew()) return HandOverExp(true);
  // A tap on a record ends the whole dialog, so in the newer flow the experience is skipped with
  // it.
  Finish();
}

// The dialog's tweens end with it, before the next of them can run.
void BestScoreDialog::Close() {
  m_nShowingStatus = Showing::Nothing;
  // The id is cleared as it is cancelled, so a later Close can't cancel the same timer again.
  Halvo::Timer::S().Cancel(std::exchange(m_nTimerID, Halvo::Timer::kNone));
  UIMgr::current()->CloseUIDialog(eUIClassName::BestScoreDialog);
}

void BestScoreDialog::Finish() {
  Close();
  Halvo::Send(Halvo::eGameMessage::ProcessBestScoreOver);
}

}  // namespace patience
