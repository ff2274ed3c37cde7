/*
 * Shows the stored Spider figures of all time, summed on an overview page or as one cell for each
 * difficulty of a suit count, and lets the player erase them. The first frame, a change of tab and
 * a confirmed reset all lead to RefreshStat, which picks the page from m_nSelectedIndex. The
 * overview takes index 0, so any other index is also the number of suits.
 */
#include "gameflow/statistics/histroy_statistics_dialog.h"

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "gameflow/start/spider_variant.h"
#include "gameflow/statistics/statistics_cell.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "shell/widgets/toggle_row.h"
#include "tasks/dialogs/common_dialog.h"

namespace patience {
namespace {

using statistics::Period;

std::string HistoryKey(int suits, int sequenceIndex) {
  return GameStatisticsData::SpiderKey(Period::History, suits, sequenceIndex);
}

}  // namespace

void HistroyStatisticsDialog::OnFirstFrame() {
  // The starting tab is selected before the listeners are added, so this choice doesn't run
  // OnSuitToggleValueChanged with its tap sound.
  toggle_row::Select(m_view.m_listSuitDifficultyToggles, m_nSelectedIndex);
  for (const auto& toggle : m_view.m_listSuitDifficultyToggles) {
    toggle->onValueChanged.Add(this, &HistroyStatisticsDialog::OnSuitToggleValueChanged);
  }
  m_view.m_buttonResetStatistics->onClick.Add(this,
                                              &HistroyStatisticsDialog::OnClickResetStatistics);
  m_view.m_buttonClose->onClick.Add(this, &HistroyStatisticsDialog::onClickClose);
  RefreshStat();
  statistics::ClearNewRecordFlags(statistics::SpiderRecords(Period::Today));
}

void HistroyStatisticsDialog::RefreshStat() {
  const bool overview = m_nSelectedIndex == kOverview;
  m_view.m_goOverviewPage->SetActive(overview);
  m_view.m_goScrollviewPage->SetActive(!overview);
  if (overview) {
    statistics::ShowFigures(m_view.m_textOverviewDatas, statistics::SpiderTotal(Period::History));
  } else if (VoGameConfig::VersionIsNew()) {
    // The newer flow uses row 0 alone, for sequence index 0, and the empty title hides its
    // heading.
    Row(0).SetStatisticsCellData("", true, HistoryKey(m_nSelectedIndex, 0));
  } else {
    ShowDifficulties(m_nSelectedIndex);
  }
}

void HistroyStatisticsDialog::ShowDifficulties(int suits) {
  const int shown = spider_variant::SequenceChoices(suits);
  // The bound is the one-suit count whatever `suits` is, so rows left over from a tab with more
  // choices get hidden. A suit count with more choices than one suit would lose its last rows.
  for (int i = 0; i < spider_variant::SequenceChoices(1); ++i) {
    Row(i).node().SetActive(i < shown);
    Row(i).SetStatisticsCellData(spider_variant::DifficultyName(suits, i), true,
                                 HistoryKey(suits, i));
  }
  // The scroll range follows the visible rows: 3 of them make 3 * 400 = 1200.
  m_view.m_goContentArea->sizeDelta.y = StatisticsCell::kHeight * shown;
}

StatisticsCell& HistroyStatisticsDialog::Row(int index) {
  // Fills the list up to `index`, so rows can be asked for in any order: a first call for row 2
  // also makes rows 0 and 1.
  while (std::ssize(m_listStatisticsCells) <= index) {
    m_listStatisticsCells.emplace_back(
        Instantiate(m_view.m_prefabStatisticsCell, *m_view.m_goContentArea)
            .Require<StatisticsCell>());
  }
  return *m_listStatisticsCells[index];
}

void HistroyStatisticsDialog::OnSuitToggleValueChanged(bool isOn) {
  // A toggle that goes off is ignored, so a change of tab is handled from the one that goes on.
  if (!isOn || !toggle_row::TakeChoice(m_view.m_listSuitDifficultyToggles, m_nSelectedIndex))
    return;
  SFXMgr::S().Basic(BasicSound::Tap);
  RefreshStat();
}

void HistroyStatisticsDialog::OnClickResetStatistics() {
  SFXMgr::S().Basic(BasicSound::Tap);
  auto* question = UIMgr::current()->OpenUIDialog<CommonDialog>(eUIClassName::CommonDialog);
  // Without the question dialog nothing is erased, as the erasing waits for its callback.
  if (!question) return;
  question->SetData("Are you sure you want to reset your statistics?",
                    Guard([this] { OnResetStatCallback(); }), /*nRewardCoinCount=*/0,
                    /*bHideBbanner=*/true, /*bHideClose=*/false);
}

void HistroyStatisticsDialog::OnResetStatCallback() {
  // Erased before the refresh, so that the open page is filled from what remains.
  DataManager::S().EarseAllHistroyGameStatisticsData();
  RefreshStat();
}

void HistroyStatisticsDialog::onClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::HistroyStatisticsDialog);
}

}  // namespace patience
