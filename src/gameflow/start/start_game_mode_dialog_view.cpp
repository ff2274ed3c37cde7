/*
 * Builds the dialog with one large tile per game and hands its widgets to StartGameModeDialog.
 * Each tile is a single wide button made by AddGame, which returns it together with a win label
 * that has no text yet, so that the component can wire the one and fill the other.
 */
#include "engine/ui/kit/kit.h"
#include "gameflow/effects/ornaments.h"
#include "gameflow/start/start_game_mode_dialog.h"

namespace patience {
namespace {

struct GameTile {
  Button& button;
  Text& winCount;
};

/// A patch of felt with the game's emblem. `game` is the button's name and its term.
GameTile AddGame(Node& column, const std::string& game, std::string_view emblem) {
  Button& button = kit::BareButton(column, place::Wide(216), game);
  button.feedback = 0.5f;
  Node& tile = button.node();
  kit::Box(tile, place::Fill(), theme::kFeltDark, theme::kButtonCorner);
  // The outline lies 8 inside the tile, so its corner radius is 6 smaller to keep following the
  // felt's corner.
  kit::Outline(tile, place::Fill(8), theme::kGold.WithAlpha(0.6f), theme::kButtonCorner - 6, 1.5f);
  kit::Picture(tile, place::Left(124, 0, 210, 210), "items/glow", theme::kGold.WithAlpha(0.45f));
  kit::Picture(tile, place::Left(124, 0, 200, 160), emblem);

  Node& words = kit::Column(tile, place::Fill(236, 0, 24, 0), 0);
  // Static, so it is made on the first call and both tiles hand the same set to their labels.
  static const kit::SharedTerms kGames = kit::ShareSize({"Spider", "Solitaire"});
  kit::Label(
      words, place::Wide(60),
      {.term = game, .size = theme::kHugeText, .color = kWhite, .bold = true, .shared = kGames})
      .wrap = false;
  return {button,
          kit::Label(words, place::Wide(48), {.size = theme::kSmallText, .color = theme::kGold})};
}

}  // namespace

Node& BuildStartGameModeDialog(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "StartGameModeDialog", .title = "Choose a Game"});
  const GameTile spider = AddGame(frame.body, "Spider", "items/spider_emblem");
  const GameTile solitaire = AddGame(frame.body, "Solitaire", "items/solitaire_emblem");
  // The finger hangs on the Spider button, so the hint points to Spider although either tile can
  // be chosen.
  frame.root.Add<StartGameModeDialog>(StartGameModeDialog::View{
      .m_spiderButton = spider.button,
      .m_goSpineFinger = ornaments::TappingFinger(spider.button.node(), {-64, -8}),
      .m_solitaireButton = solitaire.button,
      .m_closeButton = frame.close,
      .m_spiderWinCount = spider.winCount,
      .m_solitaireWinCount = solitaire.winCount});
  return frame.root;
}

}  // namespace patience
