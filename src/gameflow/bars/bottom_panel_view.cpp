/*
 * Builds the bottom bar's node tree in code and hands its references to the BottomPanel component.
 * BuildBottomPanel makes the in-game group for either flow, then a sheet over the game for the
 * newer flow or the title screen for the older one. The helpers fill in one View as they go; what
 * the current flow does not build stays null, and BottomPanel relies on that.
 */
#include "data/config/vo_game_config.h"
#include "engine/anim/animator.h"
#include "gameflow/bars/bar_layout.h"
#include "gameflow/bars/bottom_panel.h"
#include "gameflow/effects/ornaments.h"
#include "rewards/offers/offer_button.h"
#include "services/ads/banners/fix_banner.h"

namespace patience {
namespace {

constexpr Place kBarButton = place::Sized(120, 96);
constexpr Vec2 kBarDot{-34, -16};
constexpr int kOrderOverTable = 10;
constexpr float kOfferSize = 96;

/// The bar's labels, of both flows, share one size.
const kit::SharedTerms& BarTerms() {
  // Made on the first call and kept, since callers get a reference. A term given to AddBarButton
  // has to be in this list to take part in the common size.
  static const kit::SharedTerms terms =
      kit::ShareSize({"Undo", "Hint", "New Game", "Bag", "Settings", "Pause", "Wand"});
  return terms;
}

Button& AddBarButton(Node& row, std::string name, std::string_view icon, std::string term) {
  return kit::BarButton(row, kBarButton, std::move(name), icon, std::move(term), BarTerms());
}

void AddUndo(Node& row, BottomPanel::View& view) {
  view.m_buttonUndo = AddBarButton(row, "Undo", "undo", "Undo");
}

void AddHint(Node& row, BottomPanel::View& view) {
  view.m_buttonHint = AddBarButton(row, "Hint", "hint", "Hint");
  Node& hint = view.m_buttonHint->node();
  // This is the image on the button's own node, so scaling the icon's node scales the whole
  // button, light and finger included.
  view.m_imageHintIcon = hint.Require<Image>();
  view.m_imageHintLight =
      kit::Picture(hint, place::Center(0, 18, 84, 84), "items/glow", kWhite.WithAlpha(0));
  // As the first child the light is drawn behind the button's other children. It starts at alpha 0
  // and shows only while BottomPanel fades it.
  view.m_imageHintLight->node().SetAsFirstSibling();
  view.m_spineFinger = ornaments::Finger(hint);
}

void AddSettings(Node& row, BottomPanel::View& view) {
  view.m_buttonSettings = AddBarButton(row, "Settings", "settings", "Settings");
  view.m_goSettingRedHint = kit::RedDot(view.m_buttonSettings->node(), kBarDot);
}

void BuildInGame(Node& root, BottomPanel::View& view, bool newerFlow) {
  view.m_goShowInGame = kit::Group(root, place::Fill(), "InGame");
  Node& strip =
      kit::Box(*view.m_goShowInGame, place::AlongBottom(kBottomBarHeight), theme::kBar).node();
  strip.Add<PointerArea>();
  // With a bar 104 high, y runs from -52 to 52 in a quarter of a second: the strip rises by
  // exactly its own height from below the edge.
  strip.Add<Animator>().Add(
      "Appear",
      Clip().Y(strip, {{0, -kBottomBarHeight / 2}, {0.25f, kBottomBarHeight / 2, Ease::OutCubic}}));
  kit::Box(strip, place::AlongTop(1.5f), theme::kGold.WithAlpha(0.35f));
  Node& row = kit::Row(strip, place::Fill(), 0);
  auto& layout = *row.Get<StackLayout>();
  layout.pack = StackLayout::Pack::Spread;
  layout.paddingStart = layout.paddingEnd = kit::kBarPadding;

  // The newer order is the one for the right hand, and OrderButtonsForHand turns it round for the
  // left. The older row, with settings first and undo last, keeps its order.
  if (newerFlow) {
    AddUndo(row, view);
    AddHint(row, view);
    view.m_buttonNewGame = AddBarButton(row, "NewGame", "new_game", "New Game");
    view.m_buttonBag = AddBarButton(row, "Bag", "bag", "Bag");
    view.m_spineFingerBag = ornaments::Finger(view.m_buttonBag->node());
    AddSettings(row, view);
  } else {
    AddSettings(row, view);
    view.m_buttonPause = AddBarButton(row, "Pause", "pause", "Pause");
    view.m_buttonMagic = AddBarButton(row, "Wand", "wand", "Wand");
    AddHint(row, view);
    AddUndo(row, view);
  }

  // Beside the hint area, above the deal's number and below the longest column.
  constexpr float kOfferX = 58;
  // The centre of the offers: 104 for the bar, 64 for the corner band, one grid step and half of
  // 96. Their lower edge is thus one grid step above the band.
  constexpr float kOfferY = kBottomBarHeight + kCornerBand + theme::kGrid + kOfferSize / 2;
  AddOfferButtons(*view.m_goShowInGame, OfferButton::Position::Game,
                  place::BottomLeft(kOfferX, kOfferY, kOfferSize, kOfferSize),
                  place::BottomRight(-kOfferX, kOfferY, kOfferSize, kOfferSize));
}

/// The offers, at the two ends of a menu that is `width` wide.
void AddMenuOffers(Node& menu, float width, float y) {
  // Puts the outer edges of the offers flush with the menu's. For a width of 496, x is 200, and
  // 200 plus half of 96 gives 248, half the width.
  const float x = (width - kOfferSize) / 2;
  AddOfferButtons(menu, OfferButton::Position::Home, place::Bottom(-x, y, kOfferSize, kOfferSize),
                  place::Bottom(x, y, kOfferSize, kOfferSize));
}

/// The daily challenge and the shop, side by side about `y`.
void AddDoors(Node& parent, BottomPanel::View& view, float y, Vec2 size, kit::Style style) {
  // A side of -1 is left and 1 is right. Each door's centre lies half its width plus one grid step
  // from the middle, which leaves two steps between them.
  const auto door = [&](float side, std::string name, std::string term) -> Button& {
    Button& button = kit::TextButton(
        parent, place::Bottom(side * (size.x / 2 + theme::kGrid), y, size.x, size.y),
        {.name = std::move(name), .term = std::move(term), .style = style, .size = 24});
    // The label moves to a strip along the bottom to leave the rest of the door to the picture.
    kit::Put(kit::LabelOf(button).node(), place::AlongBottom(40, 6, 8));
    return button;
  };
  // Keeps 8 above the picture and 52 below it at any height. A door 156 high gets a picture of 96
  // centred 56 below its top, so it spans 8 to 104.
  const float pictureSize = size.y - 60, pictureY = 22 - size.y / 2;

  view.m_buttonDailyChallenge = door(-1, "DailyChallenge", "Daily Challenge");
  Node& calendar =
      kit::Picture(view.m_buttonDailyChallenge->node(),
                   place::Top(0, pictureY, pictureSize, pictureSize), "items/calendar_page")
          .node();
  // The crown is anchored by fractions of the calendar page, so it follows the page's size.
  kit::Picture(calendar, {{0.24f, 0.12f}, {0.76f, 0.64f}}, "items/crown");
  view.m_imageDailyChallengeRedHint = kit::RedDot(view.m_buttonDailyChallenge->node());

  view.m_buttonShop = door(1, "Shop", "Shop");
  kit::Picture(view.m_buttonShop->node(), place::Top(0, pictureY, size.x, pictureSize + 12),
               "items/solitaire_emblem");
  view.m_imageShopRedHint = kit::RedDot(view.m_buttonShop->node());
}

/// The newer flow's menu: a sheet that grows out of the new-game button.
void BuildOverlay(Node& root, BottomPanel::View& view) {
  // Built before the menu group so that it lies beneath the sheet and gets only the taps beside
  // it. Its size is 0 until OnFirstFrame gives it the canvas's.
  view.m_goMenuBg = kit::BareButton(root, place::Sized(0, 0), "MenuBackground");
  view.m_goMenuBg->feedback = 0;
  view.m_goShowInMenu = kit::Group(root, place::Fill(), "InMenu");
  // The overlay opens by scaling this group, and a pivot at the bottom makes it grow upwards from
  // there.
  view.m_goShowInMenu->pivot.y = 0;

  constexpr float kHeight = 380, kHalf = 240;
  // The sheet's centre is at 32 + 190 = 222, so it spans 32 to 412 above the bottom.
  Node& sheet = kit::Sheet(*view.m_goShowInMenu,
                           place::Bottom(0, 32 + kHeight / 2, theme::kDialogWidth, kHeight));
  kit::Label(sheet, place::AlongTop(72, 14, 76),
             {.term = "New Game", .size = theme::kTitleText, .bold = true});
  view.m_buttonClose =
      kit::IconButton(sheet, place::TopRight(-48, -50, 64, 64), "Close", "close", theme::kQuietInk);
  // Half a button plus a grid step, the same spacing as between the doors below, which are equally
  // wide.
  constexpr float kColumn = kHalf / 2 + theme::kGrid;
  view.m_buttonRePlay = kit::TextButton(
      sheet, place::Top(-kColumn, -136, kHalf, 80),
      {.name = "Replay", .term = "Replay", .style = kit::Style::Plain, .icon = "replay"});
  view.m_buttonPlay = kit::TextButton(sheet, place::Top(kColumn, -136, kHalf, 80),
                                      {.name = "Play", .term = "New Deal", .icon = "play"});
  AddDoors(sheet, view, 110, {kHalf, 156}, kit::Style::Plain);
  // Centred at 476, the offers begin at 428, 16 above the sheet's top. They belong to the group
  // and not to the sheet, but scale with it all the same.
  AddMenuOffers(*view.m_goShowInMenu, theme::kDialogWidth, 476);
}

void BuildTitle(Node& home) {
  // The group has no size; it is only the point that the title's parts are placed around, and lets
  // them ease in together.
  Node& title = kit::Group(home, place::Center(0, 170, 0, 0), "Title");
  kit::Picture(title, place::Center(0, 50, 720, 720), "items/glow", theme::kGold.WithAlpha(0.3f));
  kit::Picture(title, place::Center(0, 50, 680, 680), "items/rays", theme::kGold.WithAlpha(0.4f));
  kit::Picture(title, place::Center(0, 60, 350, 300), "items/logo");

  Text& name = kit::Label(
      title, place::Center(0, -134, 372, 104),
      {.text = "Patience", .size = 80, .color = theme::kPaper, .bold = true, .shadow = true});
  name.outline = theme::kFeltDark;
  Node& suits = kit::Row(title, place::Center(0, -204, 372, 28), 14);
  kit::Box(suits, place::Sized(80, 2), theme::kGold);
  for (const char* suit : {"spade", "heart", "club", "diamond"}) {
    kit::Picture(suits, place::Sized(28, 28), fmt::format("particles/{}", suit), theme::kGold);
  }
  kit::Box(suits, place::Sized(80, 2), theme::kGold);
  kit::EaseIn(title);
}

/// The older flow's menu: the title screen.
void BuildHome(Node& root, BottomPanel::View& view) {
  Node& home = kit::Group(root, place::Fill(), "InMenu");
  view.m_goShowInMenu = home;
  BuildTitle(home);

  // Play spans 336 to 448 above the bottom, the doors 144 to 312 and the offers 28 to 124. Moving
  // one means checking the gaps of 24 and 20 between them.
  constexpr Place kPlay = place::Bottom(0, 392, 496, 112);
  view.m_buttonPlay =
      kit::TextButton(home, kPlay, {.name = "Play", .term = "Play", .size = theme::kHugeText});
  Node& play = view.m_buttonPlay->node();
  // First child again, so that the shadow stays behind the label.
  kit::Shadow(play, place::Fill(), theme::kButtonCorner).node().SetAsFirstSibling();
  kit::Outline(play, place::Fill(), theme::kGold, theme::kButtonCorner, 4);
  view.m_textPicPlay = kit::LabelOf(*view.m_buttonPlay);
  AddDoors(home, view, 228, {240, 168}, kit::Style::Plain);
  // Play's width is passed on so that the offers line up with its two ends.
  AddMenuOffers(home, kPlay.sizeDelta.x, 76);
}

}  // namespace

Node& BuildBottomPanel(Node& parent) {
  const bool newerFlow = VoGameConfig::VersionIsNew();
  Node& root = kit::Group(parent, place::Fill(), "BottomPanel");
  root.Add<Canvas>(SortingLayer::Hud, kOrderOverTable);
  root.Add<FixBanner>();
  BottomPanel::View view;
  BuildInGame(root, view, newerFlow);
  if (newerFlow) {
    BuildOverlay(root, view);
  } else {
    BuildHome(root, view);
  }
  // Taken before the view is moved from, after which its references can't be relied on.
  // BuildInGame sets this button in both flows.
  Button& undo = *view.m_buttonUndo;
  auto& bar = root.Add<BottomPanel>(std::move(view));
  undo.onClick.Add(&bar, &BottomPanel::onClickUndo);
  // The capture refers to the component itself and not to the local name, so it holds after this
  // function returns.
  undo.pressed.Add(&bar, [&bar] { bar.onTriggerPress(true); });
  undo.released.Add(&bar, [&bar] { bar.onTriggerPress(false); });
  return root;
}

}  // namespace patience
