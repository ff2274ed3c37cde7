/*
 * Builds the games page: a scrolling column, a hidden row to copy, and the components on the root.
 */
#include "engine/ui/kit/kit.h"
#include "services/ads/banners/fix_banner.h"
#include "tasks/sharing/more_game_panel.h"

namespace patience {

Node& BuildMoreGamePanel(Node& parent) {
  const auto page = kit::Page(parent, "MoreGamePanel", theme::kPaperShade);
  ScrollView& scroll = kit::Scroll(page.body, place::Fill());
  scroll.content->sizeDelta.y = 4 * theme::kGrid;  // a margin, which the centred rows share out
  scroll.content->Add<StackLayout>(StackLayout::Axis::Vertical);
  Node& row = kit::Group(page.body, place::Wide(348), "Row");
  // The pattern row sits in the page body, outside the scrolled column, so it takes no place among
  // its own copies.
  row.SetActive(false);

  page.root.Add<FixBanner>();
  page.root.Add<MoreGamePanel>(MoreGamePanel::View{.m_scrollRect = scroll, .m_goCell = row});
  return page.root;
}

}  // namespace patience
