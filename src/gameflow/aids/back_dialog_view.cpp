#include "engine/ui/kit/kit.h"
#include "gameflow/aids/back_dialog.h"

namespace patience {

Node& BuildBackDialog(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "BackDialog", .title = "Paused", .width = 480});
  auto& dialog = frame.root.Add<BackDialog>();
  frame.close.onClick.Add(&dialog, [&dialog] { dialog.onClickClose(false); });

  constexpr Place kChoice = place::Wide(80);
  dialog.m_buttonBacks = kit::TextButton(
      frame.body, kChoice, {.name = "NewDeal", .term = "New Deal", .icon = "new_game"});
  dialog.m_textBack = kit::LabelOf(*dialog.m_buttonBacks);
  dialog.m_buttonReplays = kit::TextButton(
      frame.body, kChoice,
      {.name = "Replay", .term = "Replay", .style = kit::Style::Plain, .icon = "replay"});
  dialog.m_buttonHomes =
      kit::TextButton(frame.body, kChoice,
                      {.name = "Home", .term = "Home", .style = kit::Style::Plain, .icon = "home"});
  return frame.root;
}

}  // namespace patience
