#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace patience {

class Toggle;

/// The tabs of the shop or the bag, and the pages behind them. A page is made when it is first
/// shown, and kept.
struct PageTabs {
  std::vector<Ref<Toggle>> m_topToggles;
  std::vector<Ref<Node>> m_topNewTagObjs;
  Ref<Node> m_goShowRoot;
  Ref<Node> m_goHideRoot;

  /// The tab that is on, unless that is `currentIndex`.
  std::optional<int> OtherTabThan(int currentIndex) const;

  /// Shows the page and hides any other.
  template <class Page>
  Page& Show(Ref<Page>& page, const Prefab& prefab) const {
    if (!page) page = Instantiate(prefab, *m_goShowRoot).Require<Page>();
    ShowOnly(page->node());
    return *page;
  }

 private:
  void ShowOnly(Node& page) const;
};

}  // namespace patience
