/*
 * Builds the coin dialog from two cells of one shape, first the video and then the wheel, and
 * gives their parts to CoinShopDialog. AddCell makes a cell and returns references into it, which
 * are stored in the view before the view moves into the component.
 */
#include "engine/ui/kit/kit.h"
#include "rewards/offers/coin_shop_dialog.h"

namespace patience {
namespace {

struct Cell {
  Node& root;
  Text& title;
  Button& button;
  Node& line;
};

Cell AddCell(Node& body, std::string_view picture, const kit::TextOptions& title,
             const kit::ButtonOptions& action) {
  Node& cell = kit::Group(body, place::Wide(184));
  // Added before the picture and on the same centre, so the glow lies behind it and reaches (216 -
  // 152) / 2 = 32 beyond each side.
  kit::Picture(cell, place::Left(84, 8, 216, 216), "items/glow", theme::kGold.WithAlpha(0.6f));
  kit::Picture(cell, place::Left(84, 8, 152, 152), picture);
  return {cell, kit::Label(cell, place::Right(-152, 52, 304, 64), title),
          kit::TextButton(cell, place::Right(-152, -28, 304, theme::kButtonHeight), action),
          kit::Divider(cell, place::AlongBottom(2)).node()};
}

}  // namespace

Node& BuildCoinShopDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "CoinShopDialog", .title = "Free Coins"});
  CoinShopDialog::View view;
  view.m_buttonClose = frame.close;

  // The title gets no text here, since CoinShopDialog::OnFirstFrame writes the reward into it.
  const Cell video =
      AddCell(frame.body, "items/coins_large",
              {.size = theme::kHugeText, .color = theme::kGoldInk, .bold = true},
              {.name = "WatchVideo", .term = "Watch Video", .style = kit::Style::Video});
  view.m_textWatchReward = video.title;
  view.m_buttonWatchVideo = video.button;
  view.m_goVideoLine = video.line;

  const Cell wheel = AddCell(frame.body, "items/wheel_small",
                             {.term = "LuckySpinPanel", .size = theme::kTitleText, .bold = true},
                             {.name = "LuckySpin", .term = "Spin Now", .style = kit::Style::Gold});
  view.m_cellLuckySpin = wheel.root;
  view.m_buttonLuckySpin = wheel.button;
  view.m_goLuckySpinLine = wheel.line;
  frame.root.Add<CoinShopDialog>(std::move(view));
  return frame.root;
}

}  // namespace patience
