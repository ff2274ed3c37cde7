#pragma once

#include "engine/ui/kit/kit.h"
#include "framework/lists/grid_list_view.h"
#include "framework/lists/simple_list_view.h"
#include "rewards/shop/page_tabs.h"
#include "rewards/shop/shop_item_base_cell.h"

// What the templates of the shop and the bag have in common: tabs over a well of felt, in which
// the pages show their items.

namespace patience::collection_kit {

/// The width of a page's list, and the gap between its cells and around them.
inline constexpr float kListWidth = 544;
inline constexpr float kGap = 16;
inline constexpr Color kWell = Color::Hex(0x11503A);

constexpr float CellWidth(int columns) { return (kListWidth - kGap * (columns - 1)) / columns; }

/// Of a background or a win animation: three to a row, in the table's proportions.
inline constexpr Vec2 kPictureCell{CellWidth(3), CellWidth(3) * 4 / 3};

struct Frame {
  Node& root;
  Button* close;  // a panel has none: the top bar closes it
  PageTabs tabs;
};
Frame PanelFrame(Node& parent, std::string name, const std::vector<kit::Tab>& tabs);
Frame DialogFrame(Node& parent, std::string name, std::string title,
                  const std::vector<kit::Tab>& tabs);

/// Lists that fill a page from `top` units below its upper edge.
Halvo::UGridListView& Grid(Node& page, int columns, Prefab cell, float top = kGap);
Halvo::USimpleListView& Rows(Node& page, Prefab cell, float top = kGap);
Node& Cell(Node& list, Vec2 size);

/// A coin and a figure, which `kit::LabelOf` finds.
Button& PriceButton(Node& parent, const Place& place);
/// An empty slot with a padlock, over the whole cell.
Node& LockedSlot(Node& cell, float corner);
struct CheckBox {
  Node& frame;
  Node& mark;  // with it comes a golden edge around the cell
};
CheckBox AddCheckBox(Node& cell, const Place& place, float corner);
/// A cell that is one button, with the item's picture on a mount of paper if it has a `border`.
ShopItemBaseCell::View ItemCell(Node& list, Vec2 size, float border);

}  // namespace patience::collection_kit
