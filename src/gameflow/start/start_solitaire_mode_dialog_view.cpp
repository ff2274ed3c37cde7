/*
 * Builds the Solitaire start dialog, with an emblem on felt, a paragraph below it and a Play
 * button in the footer as the one widget given to the component.
 */
#include "engine/ui/kit/kit.h"
#include "gameflow/start/start_solitaire_mode_dialog.h"

namespace patience {

Node& BuildStartSolitaireModeDialog(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "StartSolitaireModeDialog", .title = "Solitaire"});
  // With the frame's close button hidden, Play is what remains to click, and the View needs no
  // reference to it.
  frame.close.node().SetActive(false);
  Node& felt = kit::Box(frame.body, place::Wide(264), theme::kFelt, theme::kButtonCorner).node();
  kit::Picture(felt, place::Sized(260, 260), "items/glow", theme::kGold.WithAlpha(0.5f));
  kit::Picture(felt, place::Sized(275, 220), "items/solitaire_emblem");
  kit::Paragraph(frame.body, {.term = "Draw1Cotent"});
  frame.root.Add<StartSolitaireModeDialog>(StartSolitaireModeDialog::View{
      .m_buttonPlay = kit::TextButton(frame.footer, kit::FooterButton(),
                                      {.name = "Play", .term = "Play", .icon = "play"}),
  });
  return frame.root;
}

}  // namespace patience
