/*
 * Builds the pause dialog's frame and its three choices, then hands references to them to the
 * `BackDialog` component, which sets the first label and the visibility on its first frame.
 */
#include "engine/ui/image.h"
#include "engine/ui/kit/kit.h"
#include "gameflow/aids/back_dialog.h"

namespace patience {

Node& BuildBackDialog(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "BackDialog", .title = "Paused", .width = 480});

  constexpr Place kChoice = place::Wide(80);
  BackDialog::View view;
  view.m_buttonBacks = kit::TextButton(frame.body, kChoice,
                                       {.name = "NewDeal", .term = "New Deal", .icon = "new_game"});
  view.m_textBack = kit::LabelOf(*view.m_buttonBacks);
  // The icon is found by position, as the first child of the button's second child, so this line
  // depends on how `kit::TextButton` nests its nodes.
  view.m_imageBackIcon = view.m_buttonBacks->node().Child(1).Child(0).Require<Image>();
  view.m_buttonReplays = kit::TextButton(
      frame.body, kChoice,
      {.name = "Replay", .term = "Replay", .style = kit::Style::Plain, .icon = "replay"});
  view.m_buttonHomes =
      kit::TextButton(frame.body, kChoice,
                      {.name = "Home", .term = "Home", .style = kit::Style::Plain, .icon = "home"});
  auto& dialog = frame.root.Add<BackDialog>(std::move(view));
  frame.close.onClick.Add(&dialog, [&dialog] { dialog.onClickClose(false); });
  return frame.root;
}

}  // namespace patience
