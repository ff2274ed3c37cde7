#include "gameflow/aids/magic_wand_dialog.h"
#include "gameflow/effects/ornaments.h"

namespace patience {

Node& BuildMagicWandDialog(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "MagicWandDialog", .title = "Magic Wand"});
  auto& dialog = frame.root.Add<MagicWandDialog>();
  dialog.hideAD = true;
  dialog.m_buttonClose = frame.close;

  Node& stage =
      kit::Box(frame.body, place::Wide(240), theme::kFeltDark, theme::kButtonCorner).node();
  stage.Add<Mask>();
  ornaments::Rays(stage, place::Sized(420, 420));
  kit::Picture(stage, place::Sized(184, 184), "items/wand");
  dialog.m_textContent = kit::Paragraph(frame.body, {.term = "SpiderMagic"});

  const Place way = kit::FooterButton();
  dialog.m_buttonUse =
      kit::TextButton(frame.footer, way, {.name = "Use", .term = "Use for Free", .icon = "wand"});
  dialog.m_buttonVideo = kit::TextButton(
      frame.footer, way, {.name = "WatchVideo", .term = "Watch Video", .style = kit::Style::Video});
  dialog.m_buttonCoin = kit::TextButton(
      frame.footer, way, {.name = "Buy", .style = kit::Style::Gold, .size = theme::kTitleText});
  dialog.m_coinNumText = kit::LabelOf(*dialog.m_buttonCoin);
  kit::Put(dialog.m_coinNumText->node(), place::Center(26, 0, 96, 56));
  kit::Picture(dialog.m_buttonCoin->node(), place::Center(-36, 2, 44, 44), "items/coin");
  return frame.root;
}

}  // namespace patience
