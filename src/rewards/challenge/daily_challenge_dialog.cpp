/*
 * Draws the played month when the calendar is switched on, and lends its cells and medal bar to
 * the success dialog's animation. OnEnable must have run before the methods that reach for a cell
 * or the bar, since it makes them. Nothing here stores the win: the counts come from the saved
 * medal list, which does not yet hold the new crown.
 */
#include "rewards/challenge/daily_challenge_dialog.h"

#include "data/progress/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rewards/challenge/calendar_day.h"
#include "rewards/challenge/medals/medal_bar.h"

namespace patience {
namespace {

using namespace challenge;

constexpr int kCellCount = 37;  // 31 days from a Saturday
constexpr float kMedalBarY = -170;

}  // namespace

void DailyChallengeDialog::OnEnable() {
  const auto& data = DataManager::S();
  playinfo = Date::Parse(data.challengeDateStr).value_or(Date::Today());
  m_bThisMonth = playinfo.page == Month::Current();
  // The cells and the bar are made on the first showing and kept; later showings redraw only the
  // month's name and its days.
  if (!m_goTrophyBar) CreateItems();

  const Month month = Month::Page(m_bThisMonth);
  m_view.m_textMonth->text = month.Name();
  CalendarDay::DrawMonth(m_listGoDayItems, month, Crowns(data.GetDailyChallengeDataList()));
}

void DailyChallengeDialog::CreateItems() {
  for (int i = 0; i < kCellCount; ++i) {
    auto& cell = Instantiate(m_view.m_goDayItem, *m_view.m_goCalendar).Require<CalendarDay>();
    cell.button().feedback = 0;  // nothing is chosen here
    m_listGoDayItems.push_back(cell);
  }
  m_goTrophyBar =
      MedalBar::CreateIn(*m_view.m_goInsideFrame, kMedalBarY, m_bThisMonth, MedalBar::Use::Display);
}

CalendarDay* DailyChallengeDialog::GetFlyTarget(int day) const {
  return CalendarDay::Find(m_listGoDayItems, day);
}

void DailyChallengeDialog::SetDayState(CalendarDay& cell, bool curDay) {
  cell.SetCrown(curDay ? Crown::Day : Crown::Late);
}

Node& DailyChallengeDialog::GetTrophyBarCrown() const { return m_goTrophyBar->GetBarCrown(); }

void DailyChallengeDialog::FlyToFillObj(Node& object) { m_goTrophyBar->FlyToFill(object); }

void DailyChallengeDialog::BarFillAniStart() { m_goTrophyBar->FillBarAni(); }

Medal DailyChallengeDialog::GetTrophyAni() {
  const int crownsBefore = GetNewestRecord(playinfo.page.year, playinfo.page.month).value_or(0);
  // With 9 crowns stored this win is the 10th, so the question is which medal exactly the 10th
  // crown brings; one earned earlier is not shown again. A month without a record counts from 0.
  const Medal medal = MedalWonBy(crownsBefore + 1, playinfo.page.Days());
  if (medal != Medal::None) m_goTrophyBar->TrophxGetAni(medal);
  return medal;
}

std::optional<int> DailyChallengeDialog::GetNewestRecord(int year, int month) {
  const auto counts = CrownCounts(DataManager::S().GetMedalList());
  const auto found = counts.find({year, month});
  return found == counts.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace patience
