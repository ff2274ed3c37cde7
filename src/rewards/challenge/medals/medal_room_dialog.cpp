/*
 * Runs the medal room. Creation loads the crowns of each month into m_listMedal and wires the
 * buttons, and the first frame draws the current year and month. From then on the arrows go
 * through RefreshYear, which redraws the cells, while a tapped cell moves selectedTime and redraws
 * only the details.
 */
#include "rewards/challenge/medals/medal_room_dialog.h"

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/challenge/medals/medal_cell.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"

namespace patience {

using challenge::Medal;
using challenge::Month;

void MedalRoomDialog::OnCreate() {
  PlayerStorageMgr::S().set_newMedalCount(0);
  todayTime = selectedTime = Month::Current();
  m_listMedal = challenge::CrownCounts(DataManager::S().GetMedalList());
  m_view.m_buttonClose->onClick.Add(this, &MedalRoomDialog::onClickClose);
  m_view.m_buttonLastYear->onClick.Add(this, &MedalRoomDialog::onClickLastYear);
  m_view.m_buttonNextYear->onClick.Add(this, &MedalRoomDialog::onClickNextYear);
}

void MedalRoomDialog::OnFirstFrame() {
  RefreshYear(todayTime.year);
  RefreshContentInfo();
}

Month MedalRoomDialog::GetMinDate() const {
  // The map is sorted by month, so its first key is the earliest one.
  return m_listMedal.empty() ? todayTime : m_listMedal.begin()->first;
}

int MedalRoomDialog::getMedalRecordByDate(int year, int month) const {
  // A lookup with find adds nothing to the map. An added empty month could become the first key
  // and so change GetMinDate.
  const auto found = m_listMedal.find({year, month});
  return found == m_listMedal.end() ? 0 : found->second;
}

void MedalRoomDialog::RefreshYear(int year) {
  // This has to be set before RefreshMedalCell, which reads the year from it.
  m_nCurrentYear = year;
  m_view.m_textShowYear->text = std::to_string(year);
  RefreshMedalCell();
  // Hiding the arrows is what keeps the year in range, as the click handlers do not check it. With
  // records from 2023 and today in 2025, 2023 has only the next arrow and 2025 only the previous
  // one.
  m_view.m_buttonLastYear->node().SetActive(GetMinDate().year < year);
  m_view.m_buttonNextYear->node().SetActive(year < todayTime.year);
}

void MedalRoomDialog::CreateCells() {
  for (int index = 0; index < ALL_MONTH; ++index) {
    auto& cell = Instantiate(m_view.m_goMedalCell, *m_view.m_goMedalContent).Require<MedalCell>();
    cell.node().name = fmt::format("Month{}", ALL_MONTH - index);
    cell.index = index;
    cell.selectedCallback = Guard([this](MedalCell& tapped) { MedalCellDidSelected(tapped); });
    m_listMedalCells.push_back(cell);
  }
}

void MedalRoomDialog::RefreshMedalCell() {
  // The twelve cells are made once and then refilled for each year.
  if (m_listMedalCells.empty()) CreateCells();
  int shownCount = 0;
  for (const auto& cell : m_listMedalCells) {
    // Index 0 is month 12 and index 11 is month 1. If today is in May, indexes 0 to 6 are hidden
    // for this year.
    const Month month{m_nCurrentYear, ALL_MONTH - cell->index};
    const bool shown = GetMinDate() <= month && month <= todayTime;
    cell->node().SetActive(shown);
    cell->set_isSelected(shown && month == selectedTime);
    cell->SetMedalDate(month.year, month.month, getMedalRecordByDate(month.year, month.month));
    shownCount += shown;
  }
  // Rounds up: 5 months in 3 columns make (5 + 2) / 3 = 2 rows. The height below counts a gap for
  // each row, the last one too, which the dialog's sheet takes off its end padding.
  const int rows = (shownCount + kColumns - 1) / kColumns;
  m_view.m_goMedalContent->sizeDelta.y =
      (m_listMedalCells.front()->node().Size().y + kRowGap) * rows;
}

void MedalRoomDialog::MedalCellDidSelected(MedalCell& cell) {
  for (const auto& other : m_listMedalCells) other->set_isSelected(other == &cell);
  selectedTime = {cell.year, cell.month};
  RefreshContentInfo();
}

void MedalRoomDialog::RefreshContentInfo() {
  const int crowns = getMedalRecordByDate(selectedTime.year, selectedTime.month);
  const int days = selectedTime.Days();
  const Medal medal = challenge::MedalFor(crowns, days);
  m_view.m_textDate->text = selectedTime.Title();
  m_view.m_imageMedalIcon->sprite = ResMgr::S().GetMedalSmallSprite(static_cast<int>(medal));
  m_view.m_imageLight->SetActive(medal != Medal::None);
  // Gold has to return here, since the step to the next medal below adds one to the enum's value
  // and relies on the medals being numbered in rising order.
  if (medal == Medal::Gold) {
    m_view.m_textContent->text = Tr("Won All Medals");
    return;
  }
  const auto next = static_cast<Medal>(static_cast<int>(medal) + 1);
  m_view.m_textContent->text =
      Tr("More Medal", crowns, days, CrownsNeeded(next, days) - crowns, Tr(MedalTerm(next)));
}

void MedalRoomDialog::onClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::MedalRoomDailog);
}

void MedalRoomDialog::onClickLastYear() {
  SFXMgr::S().Basic(BasicSound::Tap);
  RefreshYear(m_nCurrentYear - 1);
}

void MedalRoomDialog::onClickNextYear() {
  SFXMgr::S().Basic(BasicSound::Tap);
  RefreshYear(m_nCurrentYear + 1);
}

}  // namespace patience
