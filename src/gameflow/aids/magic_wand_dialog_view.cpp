/*
 * Builds the wand dialog in the kit's frame, with a picture stage and a paragraph in the body and
 * the offers in the footer, then hands the references to MagicWandDialog.
 */
#include "gameflow/aids/magic_wand_dialog.h"
#include "gameflow/effects/ornaments.h"

namespace patience {

Node& BuildMagicWandDialog(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "MagicWandDialog", .title = "Magic Wand"});
  MagicWandDialog::View view{.m_buttonClose = frame.close};

  Node& stage =
      kit::Box(frame.body, place::Wide(240), theme::kFeltDark, theme::kButtonCorner).node();
  // Cuts the 420 unit rays down to the stage, which is only 240 high.
  stage.Add<Mask>();
  ornaments::Rays(stage, place::Sized(420, 420));
  kit::Picture(stage, place::Sized(184, 184), "items/wand");
  view.m_textContent = kit::Paragraph(frame.body, {.term = "SpiderMagic"});

  // The three buttons share one place, since OfferOnly leaves a single one active.
  const Place way = kit::FooterButton();
  view.m_buttonUse =
      kit::TextButton(frame.footer, way, {.name = "Use", .term = "Use for Free", .icon = "wand"});
  view.m_buttonVideo = kit::TextButton(
      frame.footer, way, {.name = "WatchVideo", .term = "Watch Video", .style = kit::Style::Video});
  view.m_buttonCoin = kit::TextButton(
      frame.footer, way, {.name = "Buy", .style = kit::Style::Gold, .size = theme::kTitleText});
  // The button gets no text here: its label is shifted right to make room for the coin, and
  // OnFirstFrame writes the price into it.
  view.m_coinNumText = kit::LabelOf(*view.m_buttonCoin);
  kit::Put(view.m_coinNumText->node(), place::Center(26, 0, 96, 56));
  kit::Picture(view.m_buttonCoin->node(), place::Center(-36, 2, 44, 44), "items/coin");
  frame.root.Add<MagicWandDialog>(std::move(view)).hideAD = true;
  return frame.root;
}

}  // namespace patience
