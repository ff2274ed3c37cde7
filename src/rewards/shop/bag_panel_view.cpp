/*
 * Builds the bag in either of its frames, panel or dialog, with the same tabs and the same
 * BagPanel component. It also builds the pages for backgrounds and card backs, which share one
 * template and differ in columns, cell size and border.
 */
#include "rewards/shop/bag/bag_choice_pages.h"
#include "rewards/shop/bag_panel.h"
#include "rewards/shop/collection_kit.h"
#include "shell/cards/card_images.h"

namespace patience {
namespace {

// In the order of BagPanel::Page, whose values index the toggles and tags.
std::vector<kit::Tab> BagTabs() {
  return {{"Backgrounds", "BagTabBackgrounds"},
          {"CardBacks", "BagTabCardBacks"},
          {"CardFaces", "BagTabCardFaces"},
          {"WinAnimations", "BagTabWinAnimations"}};
}

Node& Finish(const collection_kit::Frame& frame) {
  // Placed beside the page root, not inside it, so it belongs to no single page; BagPanel shows it
  // only when its test switch is on.
  Button& test = kit::TextButton(*frame.tabs.m_goShowRoot->Parent(), place::Bottom(0, 56, 120, 64),
                                 {.name = "Test", .text = "+2", .style = kit::Style::Plain});
  frame.root.Add<BagPanel>(BagPanel::View{
      .m_tabs = frame.tabs, .m_closeButton = Ref<Button>(frame.close), .m_buttonTest = test});
  return frame.root;
}

// Nothing is sold here, and a locked cell does not answer a tap, so the page says where its
// items come from.
template <class Page, class Cell>
Node& BuildChoicePage(Node& parent, int columns, Vec2 cellSize, float border) {
  using collection_kit::kGap;
  constexpr float kNoteHeight = 60;
  // Captures by value, so the prefab does not lean on this function's locals.
  const Prefab cell = [=](Node& grid) -> Node& {
    const auto view = collection_kit::ItemCell(grid, cellSize, border);
    // The component goes on the button's node, and that same node is returned as the cell.
    return view.m_mainButton->node().Add<Cell>(view).node();
  };
  Node& page = kit::Group(parent, place::Fill(), "ChoicePage");
  // The note takes the band from kGap / 2 to kGap / 2 + 60, and the grid starts another half gap
  // below it.
  kit::Label(page,
             place::Top(0, -kGap / 2 - kNoteHeight / 2, collection_kit::kListWidth, kNoteHeight),
             {.term = "BagFromStarBox", .size = theme::kSmallText, .color = kWhite});
  page.Add<Page>(typename Page::View{
      .m_gridTableView = collection_kit::Grid(page, columns, cell, kGap + kNoteHeight)});
  return page;
}

}  // namespace

Node& BuildBagPanel(Node& parent) {
  return Finish(collection_kit::PanelFrame(parent, "BagPanel", BagTabs()));
}

Node& BuildInGameBagDialog(Node& parent) {
  return Finish(collection_kit::DialogFrame(parent, "InGameBagDialog", "BagPanel", BagTabs()));
}

Node& BuildBagPageBackGround(Node& parent) {
  return BuildChoicePage<BagPageBackGround, BagPageBackGroundCell>(parent, 3,
                                                                   collection_kit::kPictureCell, 6);
}

Node& BuildBagPageCardBack(Node& parent) {
  constexpr int kColumns = 4;
  // Only the size is used: a card as wide as one of four columns, in a card's proportions.
  const Vec2 card = CardPlace(0, 0, collection_kit::CellWidth(kColumns)).sizeDelta;
  return BuildChoicePage<BagPageCardBack, BagPageCardBackCell>(parent, kColumns, card, 0);
}

}  // namespace patience
