/*
 * Lays out the shop's card-face page from top to bottom: the strip of grades, the row with price
 * and arrows, and the grid of cards. It also builds the strip's tiles and the grid's cells. The
 * strip is left empty here; the page component fills it on its first Reload, using the tile
 * builder below.
 */
#include "gameflow/start/start_thumbnail_card.h"
#include "rewards/shop/card_faces/shop_page_card_face.h"
#include "rewards/shop/card_faces/shop_page_card_face_cell.h"
#include "rewards/shop/card_faces/shop_page_card_face_front_cell.h"
#include "rewards/shop/collection_kit.h"

namespace patience {
namespace {

using collection_kit::kGap;

// Used for the cell size as well as for the grid, which have to agree for a row to fill the width.
constexpr int kColumns = 5;
constexpr float kIconWidth = ShopPageCardFaceFrontCell::kWidth;
constexpr float kStripHeight = 176;

Node& BuildCardCell(Node& grid) {
  Node& cell =
      collection_kit::Cell(grid, CardPlace(0, 0, collection_kit::CellWidth(kColumns)).sizeDelta);
  // Card and lock share the cell, and SetFaceData shows one of them.
  ShopCardFace& card = BuildShopCardFace(cell, place::Fill());
  cell.Add<ShopPageCardFaceCell>(ShopPageCardFaceCell::View{
      .m_shopCardFace = card,
      .m_goLock = collection_kit::LockedSlot(cell, 10),
  });
  return cell;
}

/// An arrow or the bag beside the price: a gold icon on the felt, with no pill of its own, so that
/// the price stays the one button of the row.
Button& SideButton(Node& parent, float x, std::string name, std::string_view icon) {
  Button& button = kit::IconButton(parent, place::Center(x, 0, 88, theme::kButtonHeight),
                                   std::move(name), icon, theme::kGold);
  // Only the icon shrinks to 48; the button keeps its full area for taps.
  button.node().Child(0).sizeDelta = Vec2(48);
  return button;
}

}  // namespace

Node& BuildShopPageCardFaceFrontCell(Node& parent) {
  constexpr float kCorner = theme::kButtonCorner, kCardWidth = 70, kFanAngle = 13;
  constexpr Color kShade = theme::kFeltDark.WithAlpha(0.55f);
  Node& icon = kit::Group(parent, place::Sized(kIconWidth, kStripHeight), "Grade");
  // Insets of 4 on both sides leave 8 between neighbouring tiles, while the slots stay exactly
  // kWidth apart, as the strip's movement assumes.
  Node& tile = kit::Box(icon, place::Fill(4, 0, 4, 0), theme::kFelt, kCorner).node();

  ShopPageCardFaceFrontCell::View view;
  // A fan of three: centres at x -37, 0 and 37, heights 19, 24 and 19, rotations 13, 0 and -13.
  // Side -1 becomes entry 0, which InitItem gives the spade king.
  for (const int side : {-1, 0, 1}) {
    auto& card =
        BuildStartThumbnailCard(tile, CardPlace(side * 37, 24 - std::abs(side) * 5, kCardWidth));
    card.node().rotation = -side * kFanAngle;
    view.m_listThumbnailCards[side + 1] = card;
  }
  // Lies exactly on the middle card, so a bought card sets out from there; InitItem supplies the
  // sprite.
  view.m_imageCardUnlockBack = kit::Picture(tile, CardPlace(0, 24, kCardWidth), Sprite());
  // Added after the cards so that it shades them, and before the lock so that the lock stays
  // bright.
  view.m_imageMask = kit::Box(tile, place::Fill(), kShade, kCorner);
  // A radius of 30 on a square of 60 makes a disc.
  view.m_imageLocked = kit::Box(tile, place::Center(0, 20, 60, 60), theme::kBar, 30);
  kit::Icon(view.m_imageLocked->node(), place::Fill(11), "lock", theme::kGold);

  // Shared by the bar and its shade, so that the shade covers the bar exactly.
  const Place bar = place::AlongBottom(10, 14, 18);
  view.m_sliderCount = kit::ProgressBar(tile, bar, theme::kGold, theme::kBar);
  view.m_imageSliderMask = kit::Box(tile, bar, kShade, 5);
  view.m_textCount = kit::Label(tile, place::AlongBottom(28, 26),
                                {.size = theme::kSmallText, .color = kWhite, .bold = true});
  view.m_imageFrame = kit::Outline(tile, place::Fill(), theme::kGold, kCorner, 4);
  icon.Add<ShopPageCardFaceFrontCell>(view);
  return icon;
}

Node& BuildShopPageCardFace(Node& parent) {
  // One gap above the strip and one below it.
  constexpr float kControlsTop = kStripHeight + 2 * kGap, kArrowX = 222;
  Node& page = kit::Group(parent, place::Fill(), "CardFacePage");
  ShopPageCardFace::View view;

  // Three slots of 180 make a window of 540; the mask cuts off the grades beyond it.
  Node& window =
      kit::Group(page, place::Top(0, -kGap - kStripHeight / 2, 3 * kIconWidth, kStripHeight));
  window.Add<Mask>();
  view.m_goFrontIconParent = window.AddChild("Grades");

  Node& controls = kit::Group(page, place::AlongTop(theme::kButtonHeight, kControlsTop));
  view.m_buttonPreviewIcon = SideButton(controls, -kArrowX, "PreviousGrade", "chevron_left");
  view.m_buttonNextIcon = SideButton(controls, kArrowX, "NextGrade", "chevron_right");
  // Starts in the next arrow's place; RefreshArrows moves it to whichever place is free.
  view.m_buttonBag = SideButton(controls, kArrowX, "Bag", "bag");
  // Shares the centre with the buy button, and RefreshPrice decides which of them is seen.
  view.m_textFull =
      kit::Label(controls, place::Sized(330, theme::kButtonHeight),
                 {.term = "All cards are supreme grade!", .color = theme::kGold, .bold = true});
  view.m_buttonBuy = collection_kit::PriceButton(controls, place::Sized(260, theme::kButtonHeight));
  // The price and the red dot belong to the button's node, so they vanish together with it.
  view.m_textPrice = kit::LabelOf(*view.m_buttonBuy);
  view.m_goRedHint = kit::RedDot(view.m_buttonBuy->node(), {-4, -4});

  view.m_gridTableView = collection_kit::Grid(page, kColumns, BuildCardCell,
                                              kControlsTop + theme::kButtonHeight + kGap);
  page.Add<ShopPageCardFace>(view);
  return page;
}

}  // namespace patience
