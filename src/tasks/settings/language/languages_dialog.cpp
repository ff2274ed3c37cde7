/*
 * Flattens the language groups into one list of titles, separators and languages, then serves it
 * to the table as both its data source and its delegate. A tap on a row only moves the selection
 * and reloads the table; the language itself changes in OnClickOK. Closing without a change runs
 * the cancel callback, and confirming one runs the other.
 */
#include "tasks/settings/language/languages_dialog.h"

#include "engine/services.h"
#include "engine/ui/button.h"
#include "framework/event_system.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "tasks/settings/language/language_table_cell.h"

namespace patience {

void LanguagesDialog::Show(NoArgsCallback cancelCallback, NoArgsCallback langChangedCallback) {
  auto* dialog = UIMgr::current()->OpenUIDialog<LanguagesDialog>(eUIClassName::LanguagesDialog);
  if (!dialog) return;
  // The callbacks are stored after the dialog has opened, so nothing that runs during the opening
  // can rely on them.
  dialog->m_cancelCallback = std::move(cancelCallback);
  dialog->m_langChangedCallback = std::move(langChangedCallback);
}

void LanguagesDialog::OnCreate() {
  VoDialog::OnCreate();
  BuildRows();
  m_view.m_buttonClose->onClick.Add(this, &LanguagesDialog::OnClickClose);
  m_view.m_buttonOK->onClick.Add(this, &LanguagesDialog::OnClickOK);
  m_view.m_tableView->SetDatasource(this);
  m_view.m_tableView->SetDelegate(this);
}

void LanguagesDialog::BuildRows() {
  using Group = TaskLanguageSetting::LanguagesGroup;
  // A group's numeric value picks its title, so these must stand in the order of the enum.
  constexpr std::array kGroupTitles{"LanguageLabel1", "LanguageLabel2", "LanguageLabel3"};
  for (const auto& [group, languages] : TaskLanguageSetting::S().GetLanguagesInfo()) {
    m_cellInfos.push_back({CellType::GroupTitle, Tr(kGroupTitles[static_cast<int>(group)])});
    // Taken after the title was added, so it is the index of the first language below it: 1 when
    // the title is row 0.
    if (group == Group::Current) m_lastSelectedIndex = m_currentLanguageIndex = m_cellInfos.size();
    for (const auto& language : languages) {
      // Separators go only between two languages. A group of two gives title, language, separator,
      // language.
      if (m_cellInfos.back().type == CellType::Language)
        m_cellInfos.push_back({CellType::Separator});
      m_cellInfos.push_back({CellType::Language, language.languageRealName, language});
    }
  }
}

float LanguagesDialog::HeightForIndex(UITableView&, int index) {
  return m_view.m_cellTemplates.at(m_cellInfos.at(index).type).height;
}

UITableViewCell* LanguagesDialog::CellForIndex(UITableView& tableview, int index) {
  const Cell& row = m_cellInfos.at(index);
  const CellTemplate& kind = m_view.m_cellTemplates.at(row.type);
  auto* cell =
      static_cast<LanguageTableCell*>(tableview.DequeueReusableCellWithIdentifier(kind.identifier));
  // A new cell is given its callback once. Reuse needs no new one, because the cell passes on
  // whatever index SetData gave it last.
  if (!cell) {
    cell = &Instantiate(kind.build, tableview.node()).Require<LanguageTableCell>();
    cell->identifier = kind.identifier;
    cell->selectedCallback = Guard([this](int clicked) { CellClickedAtIndex(clicked); });
  }
  cell->node().name = row.languageInfo.languageEnName;
  cell->SetData(index, row.name, index == m_lastSelectedIndex);
  return cell;
}

void LanguagesDialog::CellClickedAtIndex(int index) {
  if (index == m_lastSelectedIndex) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  m_lastSelectedIndex = index;
  // The tick is set only in CellForIndex, so the rows have to be asked for again to move it.
  m_view.m_tableView->ReloadData();
}

void LanguagesDialog::OnClickOK() {
  if (m_lastSelectedIndex == m_currentLanguageIndex) return OnClickClose();
  // The dialog stays until the reload, which a second tap must not start again.
  m_view.m_buttonOK->interactable = m_view.m_buttonClose->interactable = false;
  TaskLanguageSetting::S().SetLanguage(m_cellInfos.at(m_lastSelectedIndex).languageInfo);
  // Dropped first, so that a close after the change cannot report a cancel.
  m_cancelCallback = nullptr;
  CallOnce(m_langChangedCallback);
  Halvo::Send(Halvo::eGameMessage::RestartGame);
}

void LanguagesDialog::OnClickClose() {
  UIMgr::current()->CloseUIDialog(eUIClassName::LanguagesDialog);
  m_langChangedCallback = nullptr;
  CallOnce(m_cancelCallback);
}

}  // namespace patience
