/*
 * Fills two columns of Solitaire figures, draw one and draw three, for the period that
 * m_bHistoryData selects. The flag is read during the first frame, so setting it later changes
 * nothing on screen. TriggerGameUpdate goes out with false on opening and with true on closing.
 */
#include "gameflow/statistics/solitaire_daily_statistics_dialog.h"

#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/event_system.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {

void SolitaireDailyStatisticsDialog::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  m_view.m_buttonClose->onClick.Add(this, &SolitaireDailyStatisticsDialog::OnClickClose);
  ReloadData();
  Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, false);
}

void SolitaireDailyStatisticsDialog::ReloadData() {
  using namespace statistics;
  m_view.m_textTitle->text = Tr(m_bHistoryData ? "Statistics" : "Todays Statistics");
  m_view.m_goTodayHint->SetActive(!m_bHistoryData);

  const Records records = SolitaireRecords(m_bHistoryData ? Period::History : Period::Today);
  ClearNewRecordFlags(records);
  // Total turns a list of one record into Figures.
  ShowFigures(m_view.m_textTodayOneCardDatas, Total({records.at(0)}));
  ShowFigures(m_view.m_textTodayThreeCardsDatas, Total({records.at(1)}));
}

void SolitaireDailyStatisticsDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::SolitaireDailyStatisticsDialog);
  // Pairs with the false sent in OnFirstFrame, so a new way to close the dialog has to send it
  // too.
  Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, true);
}

}  // namespace patience
