/*
 * Finds the tab that has been switched on, and moves pages between the shown and the hidden root.
 */
#include "rewards/shop/page_tabs.h"

#include "engine/ui/toggle.h"

namespace patience {

std::optional<int> PageTabs::OtherTabThan(int currentIndex) const {
  // With no tabs, or none on, the search ends at -1 and gives nothing.
  int index = std::ssize(m_topToggles) - 1;
  while (index >= 0 && !m_topToggles[index]->IsOn()) --index;
  if (index < 0 || index == currentIndex) return std::nullopt;
  return index;
}

void PageTabs::ShowOnly(Node& page) const {
  for (Node* shown : m_goShowRoot->Children()) {
    if (shown != &page) shown->SetParent(m_goHideRoot.Get(), false);
  }
  page.SetParent(m_goShowRoot.Get(), false);
}

}  // namespace patience
