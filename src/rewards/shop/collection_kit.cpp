/*
 * Builds the node trees from which the pages of the shop and the bag are made. PanelFrame or
 * DialogFrame comes first and returns the PageTabs whose two roots receive the pages; a page then
 * takes a Grid or Rows list, which gets its cell as a prefab. ItemCell puts such a cell together
 * from the smaller builders and returns the parts as a view, so that ShopItemBaseCell can switch
 * them on and off.
 */
#include "rewards/shop/collection_kit.h"

#include "framework/lists/list_item_view.h"

namespace patience::collection_kit {
namespace {

constexpr float kTabsHeight = 64;
constexpr float kCellCorner = 12;
constexpr float kCheckBoxSide = 38;

// Toggles and red dots are added in the same pass, so an index means the same tab in both vectors.
PageTabs TabsOverWell(Node& area, const std::vector<kit::Tab>& tabs) {
  PageTabs result;
  for (Toggle* toggle : kit::Tabs(area, place::AlongTop(kTabsHeight), tabs)) {
    result.m_topToggles.emplace_back(toggle);
    result.m_topNewTagObjs.emplace_back(kit::RedDot(toggle->node(), {-10, -8}));
  }
  // The well starts 64 + 16 = 80 units below the area's upper edge, which leaves room for the tabs
  // and one gap.
  Node& well =
      kit::Box(area, place::Fill(0, kTabsHeight + kGap, 0, 0), kWell, theme::kButtonCorner).node();
  result.m_goShowRoot = kit::Group(well, place::Fill(), "Shown");
  result.m_goHideRoot = kit::Group(well, place::Fill(), "Hidden");
  result.m_goHideRoot->SetActive(false);
  return result;
}

template <class List>
List& AddList(Node& page, Prefab cell, float top) {
  // The height is the page's less top and one gap, and the shift keeps that gap at the bottom:
  // with top = 100 the list is 116 shorter and its centre 42 lower, so it begins 100 below the
  // upper edge and ends 16 above the lower one.
  const Place below{{0.5f, 0}, {0.5f, 1}, {0, (kGap - top) / 2}, {kListWidth, -top - kGap}};
  ScrollView& scroll = kit::Scroll(page, below);
  auto& list = scroll.node().Add<List>();
  list.m_ScrollRect = scroll;
  list.content = scroll.content;
  list.viewPort = scroll.node();
  list.spacing = Vec2(kGap);
  list.itemPrefab = std::move(cell);
  return list;
}

Node& NewTag(Node& cell) {
  static const kit::SharedTerms kTerm = kit::ShareSize({"NewItemTag"});
  Node& tag = kit::Box(cell, place::TopLeft(58, -26, 96, 32), theme::kRed, 16).node();
  kit::Label(tag, place::Fill(12, 0, 12, 0),
             {.term = "NewItemTag", .size = 20, .color = kWhite, .bold = true, .shared = kTerm});
  return tag;
}

}  // namespace

Frame PanelFrame(Node& parent, std::string name, const std::vector<kit::Tab>& tabs) {
  constexpr float kWidth = 608;
  const kit::PageFrame page = kit::Page(parent, std::move(name));
  Node& area = kit::Group(page.body, {{0.5f, 0}, {0.5f, 1}, {0, 0}, {kWidth, -2 * kGap}});
  return {page.root, nullptr, TabsOverWell(area, tabs)};
}

Frame DialogFrame(Node& parent, std::string name, std::string title,
                  const std::vector<kit::Tab>& tabs) {
  constexpr float kAreaWidth = kListWidth + 2 * kGap, kAreaHeight = 820;
  const kit::DialogFrame dialog =
      kit::Dialog(parent, {std::move(name), std::move(title), kAreaWidth + 2 * kGap});
  dialog.sheet.anchoredPosition.y = -theme::kTopBarHeight / 2;
  dialog.sheet.Get<StackLayout>()->paddingEnd = kGap;
  Node& area = kit::Group(dialog.body, place::Sized(kAreaWidth, kAreaHeight));
  return {dialog.root, &dialog.close, TabsOverWell(area, tabs)};
}

Halvo::UGridListView& Grid(Node& page, int columns, Prefab cell, float top) {
  auto& grid = AddList<Halvo::UGridListView>(page, std::move(cell), top);
  // The field takes the number of columns, whatever its name says.
  grid.m_MaxRow = columns;
  return grid;
}

Halvo::USimpleListView& Rows(Node& page, Prefab cell, float top) {
  return AddList<Halvo::USimpleListView>(page, std::move(cell), top);
}

Node& Cell(Node& list, Vec2 size) {
  Node& cell = kit::Group(list, place::Sized(size.x, size.y), "Cell");
  cell.Add<Halvo::UListItemView>();
  return cell;
}

Button& PriceButton(Node& parent, const Place& place) {
  constexpr float kCoinSide = 36;
  Button& button = kit::TextButton(parent, place, {.name = "Buy", .style = kit::Style::Gold});
  // The label moves 18 units to the right to make room for the coin on its left.
  kit::LabelOf(button).node().anchoredPosition.x += kCoinSide / 2;
  kit::Picture(button.node(), place::Center(-42, 2, kCoinSide, kCoinSide), "items/coin");
  return button;
}

Node& LockedSlot(Node& cell, float corner) {
  Node& slot = kit::Box(cell, place::Fill(), theme::kFeltDark, corner).node();
  slot.name = "Lock";
  kit::Outline(slot, place::Fill(8), theme::kGold.WithAlpha(0.22f), corner - 4, 2);
  kit::Icon(slot, place::Sized(52, 52), "lock", theme::kGold.WithAlpha(0.7f));
  return slot;
}

CheckBox AddCheckBox(Node& cell, const Place& place, float corner) {
  constexpr float kRound = kCheckBoxSide / 2;
  Node& frame = kit::Box(cell, place, theme::kPaper, kRound).node();
  // Inset and radius both change by 3, the radius from 19 to 16, so the paper shows as an even
  // ring.
  kit::Box(frame, place::Fill(3), theme::kFeltDark, kRound - 3);

  Node& mark = kit::Group(cell, place::Fill(), "Check");
  kit::Outline(mark, place::Fill(), theme::kGold, corner, 6);
  // The disc reuses the frame's place, and lands on the frame only because the mark fills the cell
  // that is the frame's parent.
  Node& disc = kit::Box(mark, place, theme::kGold, kRound).node();
  kit::Icon(disc, place::Fill(6), "check", theme::kInk);
  return {frame, mark};
}

ShopItemBaseCell::View ItemCell(Node& list, Vec2 size, float border) {
  Node& cell = Cell(list, size);
  auto& button = cell.Add<Button>();
  button.feedback = 0.5f;
  // Paper inset by 1 and a picture inset by the border leave a rim of border - 1: a border of 6
  // shows 5 units of paper.
  if (border > 0) kit::Box(cell, place::Fill(1), theme::kPaper, kCellCorner);
  auto& picture = kit::Group(cell, place::Fill(border)).Add<Image>();
  Node& lock = LockedSlot(cell, kCellCorner);
  const CheckBox check =
      AddCheckBox(cell, place::BottomRight(-28, 28, kCheckBoxSide, kCheckBoxSide), kCellCorner);
  return {button, picture, lock, check.frame, check.mark, NewTag(cell)};
}

}  // namespace patience::collection_kit
