/*
 * Builds the top bar's nodes in code and collects references to them in a `TopPanel::View`, from
 * which the component is then made. The in-game face, the feature tiles, the panel title and the
 * menu are separate groups under one root, so each can be shown, hidden or moved without the
 * others. The flow in force decides which in-game button stands on the left and whether the
 * settings button shows; references that a flow does not fill stay null. Tiles, strips and the
 * coin button come from shared helpers, which keep the faces alike.
 */
#include "data/config/vo_game_config.h"
#include "engine/anim/animator.h"
#include "engine/ui/kit/kit.h"
#include "gameflow/bars/level_display.h"
#include "gameflow/bars/top_panel.h"

namespace patience {
namespace {

constexpr Place kStrip = place::AlongTop(theme::kTopBarHeight);
// Used by the title, the menu and the landing mark for flying coins, which must agree. Offsets go
// to the centre, so 176 wide at -104 covers 16 to 192 units from the right edge.
constexpr Place kCoinPill = place::Right(-104, 0, 176, 48);
constexpr Color kTrack = kBlack.WithAlpha(0.45f);
constexpr Color kTileFace = Color::Hex(0x0A3323);  // opaque: a tile may lie over cards
constexpr Color kCaption = Color::Hex(0xB9D8C9);
constexpr int kOrderOverDialogs = 100;

constexpr float kTileSize = 112;
constexpr float kStarBoxHeight = 140;
constexpr float kTileGap = 12;
constexpr float kTileTop = theme::kTopBarHeight + 2 * theme::kGrid;
// The centre of a tile, not its edge: half of 112 is 56, plus a margin of two grid steps. The
// right side uses the same value negated.
constexpr float kTileX = 2 * theme::kGrid + kTileSize / 2;

/// The dark band of one face. Taps on it do not reach the table.
Node& Strip(Node& face) {
  Node& strip = kit::Box(face, kStrip, theme::kBar).node();
  strip.Add<PointerArea>();
  kit::Box(strip, place::AlongBottom(1.5f), theme::kGold.WithAlpha(0.35f));
  return strip;
}

// Adds one label and one button, so the two lists stay in step. Their order is the order of the
// calls: the title's first, then the menu's.
void AddCoinButton(Node& strip, TopPanel::View& view) {
  Button& button = kit::BareButton(strip, kCoinPill, "CoinShop");
  // The button is also the coin display, so it must not look faded while taps on it are switched
  // off.
  button.dimWhenNotInteractable = false;
  Node& plus = kit::Box(button.node(), place::Right(-22, 0, 44, 44), theme::kAction, 22).node();
  kit::Icon(plus, place::Fill(8), "plus");
  // Keeps 48 units free on the right for the plus, which covers the last 44.
  view.m_textCoins.push_back(kit::CoinPill(button.node(), place::Fill(0, 0, 48, 0)));
  view.m_buttonCoinShop.push_back(button);
}

void BuildSubMenu(Node& root, TopPanel::View& view) {
  view.m_goSubMenu = kit::Group(root, place::Fill(), "SubMenu");
  kit::Box(*view.m_goSubMenu, kStrip, theme::kFeltDark);
  Node& strip = Strip(*view.m_goSubMenu);
  view.m_buttonClose = kit::IconButton(strip, place::Left(48, 0, 80, 80), "Close", "back");
  // The insets clear the neighbours: the close button ends at 88 and the title starts at 96, while
  // the coin button begins 192 from the right and the title stops at 208.
  view.m_textOpenPanelTitle = kit::Label(
      strip, place::Fill(96, 12, 208, 12),
      {.size = theme::kTitleText, .color = kWhite, .bold = true, .align = TextAlign::Left});
  AddCoinButton(strip, view);
}

void BuildMainMenu(Node& root, TopPanel::View& view, bool newerFlow) {
  // Two groups, because a panel may open while the level bar is still sliding in.
  view.m_goMainMenu = kit::Group(root, place::Fill(), "MainMenu");
  Node& menu = kit::Group(*view.m_goMainMenu, place::Fill(), "LevelBar");
  view.m_rtMainMenu = menu;
  // Starts without its own sorting, so the menu is drawn as part of the bar. Turning
  // `overrideSorting` on lifts this group alone to the popup layer, with order 100 there.
  menu.Add<Canvas>(SortingLayer::PopupLayer, kOrderOverDialogs).overrideSorting = false;
  // Made before the strip so that it lies behind the menu's own band, and switched off until the
  // menu has to cover the in-game figures.
  view.m_goImageDis = kit::Box(menu, kStrip, theme::kFeltDark).node();
  view.m_goImageDis->SetActive(false);
  Node& strip = Strip(menu);

  // The strip is laid out from the left by centres: the trophy covers 12 to 92, the level 100 to
  // 172 and its bar 176 to 348. The name lies below those two, from 100 to 348.
  view.m_buttonTrophy = kit::BareButton(strip, place::Left(52, 0, 80, 96), "Trophy");
  view.m_buttonTrophy->feedback = 2;
  AddTrophy(view.m_buttonTrophy->node(), {0, 6}, 0.38f);

  view.m_buttonName = kit::BareButton(strip, place::Left(224, 20, 248, 40), "Name");
  kit::Icon(view.m_buttonName->node(), place::Left(11, 0, 22, 22), "edit", kCaption);
  view.m_textName = kit::Label(view.m_buttonName->node(), place::Fill(30, 0, 0, 0),
                               {.color = kWhite, .bold = true, .align = TextAlign::Left});
  // The name is the player's own text, so markup in it must show as typed, and it has to stay on
  // one line.
  view.m_textName->rich = view.m_textName->wrap = false;

  view.m_textLevel = kit::Label(
      strip, place::Left(136, -20, 72, 32),
      {.size = theme::kSmallText, .color = theme::kGold, .bold = true, .align = TextAlign::Left});
  view.m_textLevel->wrap = false;
  view.m_sliderExpBar =
      kit::ProgressBar(strip, place::Left(262, -20, 172, 16), theme::kGold, kWhite.WithAlpha(0.2f));

  view.m_buttonSetting =
      kit::IconButton(strip, place::Right(-240, 0, 64, 64), "Settings", "settings");
  // The button is built in both flows and just hidden in the newer one, so code that uses it needs
  // no null check.
  view.m_buttonSetting->node().SetActive(!newerFlow);
  AddCoinButton(strip, view);
}

void BuildInGame(Node& root, TopPanel::View& view, bool newerFlow) {
  view.m_goInGame = kit::Group(root, place::Fill(), "InGame");
  Node& strip = Strip(*view.m_goInGame);

  // The insets of 112 match the slot of a side button, 104 wide plus 8, and the figures spread
  // over what is left between them.
  Node& figures = kit::Row(strip, place::Fill(112, 0, 112, 0), 0);
  figures.Get<StackLayout>()->pack = StackLayout::Pack::Spread;
  // Makes a caption over a value and returns the value's label. The initial text stands until the
  // first message brings a figure.
  const auto figure = [&figures](std::string term, std::string initial) -> Text& {
    Node& cell = kit::Group(figures, place::Sized(132, 80));
    kit::Label(cell, place::Center(0, 21, 132, 28), {.term = term, .size = 20, .color = kCaption});
    Text& value =
        kit::Label(cell, place::Center(0, -13, 132, 44),
                   {.text = initial, .size = theme::kTitleText, .color = kWhite, .bold = true});
    value.wrap = false;
    return value;
  };
  view.m_textScore = figure("Score", "0");
  view.m_textTime = figure("Time", "00:00");
  view.m_textMove = figure("Moves", "0");

  // Each button stands in a slot a little wider than itself, as in the bottom bar.
  constexpr float kButtonWidth = 104, kButtonX = kit::kBarPadding + (kButtonWidth + 8) / 2;
  constexpr Place kLeft = place::Left(kButtonX, 0, kButtonWidth, 88);
  constexpr Vec2 kDot{-26, -12};
  // Holds the captions of both flows, though a bar has just "Shop" or "Bag", so the text size does
  // not depend on the flow. It is static, so it is worked out once.
  static const kit::SharedTerms kTerms = kit::ShareSize({"Shop", "Bag", "Stats"});
  // Only one of the two buttons is built, with its dot. The other pair stays null, which
  // `BindButtons` and the dot refreshers check for.
  if (newerFlow) {
    view.m_buttonBagShop = kit::BarButton(strip, kLeft, "BagShop", "shop", "Shop", kTerms);
    view.m_imageShopRedHint = kit::RedDot(view.m_buttonBagShop->node(), kDot);
  } else {
    view.m_buttonInGameBag = kit::BarButton(strip, kLeft, "Bag", "bag", "Bag", kTerms);
    view.m_imageInGameBagRedHint = kit::RedDot(view.m_buttonInGameBag->node(), kDot);
  }
  view.m_buttonInGameStat = kit::BarButton(strip, place::Right(-kButtonX, 0, kButtonWidth, 88),
                                           "Statistics", "statistics", "Stats", kTerms);
  view.m_imageGameStatRedPoint = kit::RedDot(view.m_buttonInGameStat->node(), kDot);
}

Button& Tile(Node& parent, const Place& place, std::string name) {
  Button& tile = kit::BareButton(parent, place, std::move(name));
  kit::Box(tile.node(), place::Fill(), kTileFace, theme::kButtonCorner);
  kit::Outline(tile.node(), place::Fill(), theme::kGold.WithAlpha(0.35f), theme::kButtonCorner,
               1.5f);
  return tile;
}

/// Every tile's label, which they share the size of.
Text& TileLabel(Button& tile, std::string term, Color color = kWhite) {
  // Lists each term that a tile uses, in any state. A new tile's term belongs here too, or the
  // common size would not take it into account.
  static const kit::SharedTerms kTerms =
      kit::ShareSize({"Star Box", "Open", "Sign In", "Invite", "Bag", "Tasks", "More Games"});
  return kit::Label(tile.node(), place::AlongBottom(32, 6, theme::kGrid),
                    {.term = std::move(term), .size = 20, .color = color, .shared = kTerms});
}

Button& FeatureTile(Node& parent, const Place& place, std::string name, std::string_view icon,
                    std::string term) {
  Button& tile = Tile(parent, place, std::move(name));
  kit::Icon(tile.node(), place::Top(0, -42, 54, 54), icon, theme::kGold);
  TileLabel(tile, std::move(term));
  return tile;
}

void BuildStarBox(Node& side, TopPanel::View& view) {
  Button& tile =
      Tile(side, place::TopLeft(kTileX, -kTileTop - kStarBoxHeight / 2, kTileSize, kStarBoxHeight),
           "StarBox");
  // The animation moves this picture and not the tile, because `AddOneStar` punches the tile's own
  // scale and the two can run together.
  Node& box = kit::Picture(tile.node(), place::Top(0, -38, 80, 80), "items/star_box_closed").node();
  auto& animator = box.Add<Animator>();
  // The clip plays only when `refreshStarBox` asks for it, by the name given below, so the two
  // strings must match.
  animator.autoPlay = false;
  animator.Add("IconStarchest",
               Clip()
                   .Scale(box, {{0, 1}, {0.12f, 1.25f}, {0.5f, 1, Ease::OutBack}})
                   .Rotation(box, {{0, 0}, {0.1f, 10}, {0.22f, -8}, {0.34f, 4}, {0.5f, 0}}));

  // The bar and the count share one place, so the count is written across the bar.
  constexpr Place kBar = place::Bottom(0, 50, 92, 24);
  view.m_sliderStarBar = kit::ProgressBar(tile.node(), kBar, theme::kAction, kTrack);
  view.m_textStarCount = kit::Label(tile.node(), kBar, {.size = 18, .color = kWhite, .bold = true});
  view.m_textStarBoxTitle = TileLabel(tile, "Star Box");
  view.m_textStarBoxOpen = TileLabel(tile, "Open", theme::kGold);
  view.m_textStarBoxOpen->weight = FontWeight::Bold;
  // Starts as a box that is not full. `ShowStars` changes this in the older flow, while in the
  // newer one it returns early and the title stays.
  view.m_textStarBoxOpen->node().SetActive(false);
  view.m_buttonStarBox = tile;
  view.m_goStarBox = box;
}

/// A column for the tiles that come and go, hanging `below` units under the first tile's top edge.
/// The first tiles are outside it, so that nothing shifts while the guide has lifted one of them.
Node& TileColumn(Node& side, Vec2 corner, float below) {
  // The corner's x picks the side, 0 for left and 1 for right. With `below` at 140 for the star
  // box and a gap of 12, the column starts 152 under the first tile's top edge; under the bag, 112
  // high, it starts at 124.
  Node& column = kit::Column(side,
                             place::At(corner, corner.x == 0 ? kTileX : -kTileX,
                                       -kTileTop - below - kTileGap, kTileSize, 0),
                             kTileGap);
  // The column is given no height, so it must hang from its top edge to grow downwards as tiles
  // appear.
  column.pivot.y = 1;
  return column;
}

// Each side has its own group, so the two can be moved apart. The star box and the bag stand
// directly in them, and the other tiles go into the columns below.
void BuildFeatures(Node& root, TopPanel::View& view) {
  constexpr Place kInColumn = place::Sized(kTileSize, kTileSize);
  view.m_goOtherMenu = kit::Group(root, place::Fill(), "OtherMenu");

  view.m_rtOtherMenuL = kit::Group(*view.m_goOtherMenu);
  BuildStarBox(*view.m_rtOtherMenuL, view);
  Node& left = TileColumn(*view.m_rtOtherMenuL, {0, 1}, kStarBoxHeight);
  view.m_buttonDailySign = FeatureTile(left, kInColumn, "DailySign", "gift", "Sign In");
  view.m_buttonFBMessenger = FeatureTile(left, kInColumn, "Invite", "friends", "Invite");
  // Lower than the other tiles and without an icon, as it carries only a line of text.
  // `refreshButtons` decides whether it shows.
  view.m_buttonTest = Tile(left, place::Sized(kTileSize, 64), "Test");
  view.m_textTest =
      kit::Label(view.m_buttonTest->node(), place::Fill(4), {.size = 20, .color = kWhite});

  view.m_rtOtherMenuR = kit::Group(*view.m_goOtherMenu);
  view.m_buttonBag =
      FeatureTile(*view.m_rtOtherMenuR,
                  place::TopRight(-kTileX, -kTileTop - kTileSize / 2, kTileSize, kTileSize), "Bag",
                  "bag", "Bag");
  view.m_imageBagRedHint = kit::RedDot(view.m_buttonBag->node());
  Node& right = TileColumn(*view.m_rtOtherMenuR, {1, 1}, kTileSize);
  view.m_buttonDailyTask = FeatureTile(right, kInColumn, "DailyTasks", "tasks", "Tasks");
  view.m_imageDailyTaskRedHint = kit::RedDot(view.m_buttonDailyTask->node());
  view.m_buttonMoreGame = FeatureTile(right, kInColumn, "MoreGames", "more_games", "More Games");
  // The hint names the same constant that `onClickMoreGame` pays out, so the offer and the payment
  // cannot drift apart.
  view.m_goMoreGameAddCoinHint =
      kit::Box(view.m_buttonMoreGame->node(), place::TopRight(-28, -8, 72, 28), theme::kRed, 14)
          .node();
  kit::Label(*view.m_goMoreGameAddCoinHint, place::Fill(4, 0, 4, 0),
             {.text = fmt::format("#coin#+{}", TopPanel::kMoreGamesCoins),
              .size = 18,
              .color = kWhite,
              .bold = true});
}

}  // namespace

// Reads the flow once, so the parts that depend on it agree with each other. The bar keeps that
// layout for as long as it exists.
Node& BuildTopPanel(Node& parent) {
  const bool newerFlow = VoGameConfig::VersionIsNew();
  Node& root = kit::Group(parent, place::Fill(), "TopPanel");
  root.Add<Canvas>(SortingLayer::TopBar);
  TopPanel::View view;
  BuildInGame(root, view, newerFlow);
  BuildFeatures(root, view);
  BuildSubMenu(root, view);
  BuildMainMenu(root, view, newerFlow);

  // The menu and the title have their coin at the same spot. This marks it and never slides, so
  // that coins land there whichever is showing.
  Node& landing = kit::Group(kit::Group(root, kStrip), kCoinPill);
  // Sits at the left end of the pill's area. `recvPlayAddCoins` reads its position and size as the
  // target of the flight.
  view.m_imageCoin = kit::Group(landing, place::Left(20, 0, 44, 44), "CoinTarget");
  // Comes last because the view is moved into the component: every reference must be filled by
  // now, and `view` must not be used afterwards.
  root.Add<TopPanel>(std::move(view));
  return root;
}

}  // namespace patience
