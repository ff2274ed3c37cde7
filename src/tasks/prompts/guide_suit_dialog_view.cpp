/*
 * Builds the guide dialog once for all three steps, with every button in the footer, and leaves it
 * to `GuideSuitDialog::Show` to activate those of the current step and fill in the texts and
 * picture.
 */
#include "engine/ui/kit/kit.h"
#include "tasks/prompts/guide_suit_dialog.h"

namespace patience {

Node& BuildGuideSuitDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "GuideSuitDialog"});
  // The step moves on through the answer buttons, and nothing listens to the frame's own close
  // button.
  frame.close.node().SetActive(false);
  const auto answer = [&](const char* name, const char* term, kit::Style style) -> Button& {
    return kit::TextButton(frame.footer, kit::FooterButton(2),
                           {.name = name, .term = term, .style = style});
  };
  // The picture starts with an empty sprite, which `Show` replaces with the one for its step.
  Image& picture = kit::Picture(frame.body, place::Wide(272), Sprite());

  // The sprites are indexed by step: 0 is the offer, 1 the trial, 2 the closing note. The
  // initialisers run in the order written, so that is also the order in which the buttons join the
  // footer.
  frame.root.Add<GuideSuitDialog>(GuideSuitDialog::View{
      .m_textTitle = frame.title,
      .m_textContent = kit::Paragraph(frame.body, {}),
      .m_imageContent = picture,
      .m_sprites = {Sprite("guide/suits_offer"), Sprite("guide/suits_trial"),
                    Sprite("guide/suits_settings")},
      .m_buttonNotNow = answer("NotNow", "Not now", kit::Style::Plain),
      .m_buttonTryNow = answer("TryNow", "Try now", kit::Style::Main),
      .m_buttonNo = answer("No", "No", kit::Style::Plain),
      .m_buttonYes = answer("Yes", "Yes", kit::Style::Main),
      .m_buttonOk =
          kit::TextButton(frame.footer, kit::FooterButton(), {.name = "OK", .term = "OK"}),
  });
  return frame.root;
}

}  // namespace patience
