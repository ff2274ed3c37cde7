/*
 * Fills a list row that the table reuses with its index, name and check mark, and reports a tap
 * with the index the row holds at that moment.
 */
#include "tasks/settings/language/language_table_cell.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace patience {

void LanguageTableCell::SetData(int rowIndex, const std::string& name, bool isChecker) {
  m_index = rowIndex;
  if (m_view.m_textName) m_view.m_textName->text = name;
  if (m_view.m_goChecker) m_view.m_goChecker->SetActive(isChecker);
}

void LanguageTableCell::OnFirstFrame() {
  if (!m_view.m_buttonMain) return;
  m_view.m_buttonMain->onClick.Add(this, [this] {
    if (selectedCallback) selectedCallback(m_index);
  });
}

}  // namespace patience
