/*
 * Lays out the win animation page: a grid of three columns whose cells BuildCell makes. Each
 * cell's component gets the common item view together with two buttons that both buy.
 */
#include "rewards/shop/animations/common_page_animation.h"
#include "rewards/shop/animations/common_page_animation_cell.h"
#include "rewards/shop/collection_kit.h"

namespace patience {
namespace {

constexpr int kColumns = 3;

Node& BuildCell(Node& grid) {
  const auto view = collection_kit::ItemCell(grid, collection_kit::kPictureCell, 0);
  Node& cell = view.m_mainButton->node();
  // Covers the whole cell, so that a tap beside the price buys as well. It is added before the
  // price button, which therefore lies above it and still takes its own taps.
  Button& whole = kit::BareButton(cell, place::Fill(), "BuyWinAnimation");
  Button& price = collection_kit::PriceButton(cell, place::Bottom(0, 46, 142, 60));
  cell.Add<CommonPageAnimationCell>(
      view, CommonPageAnimationCell::PriceView{price, whole, kit::LabelOf(price)});
  return cell;
}

}  // namespace

Node& BuildCommonPageAnimation(Node& parent) {
  Node& page = kit::Group(parent, place::Fill(), "WinAnimationPage");
  page.Add<CommonPageAnimation>(CommonPageAnimation::View{
      .m_gridTableView = collection_kit::Grid(page, kColumns, BuildCell),
  });
  return page;
}

}  // namespace patience
