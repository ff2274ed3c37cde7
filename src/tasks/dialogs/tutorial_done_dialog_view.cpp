/*
 * Builds the dialog in a kit frame, with a picture, a paragraph and the OK button that the
 * component listens to.
 */
#include "engine/ui/kit/kit.h"
#include "tasks/dialogs/reward_widgets.h"
#include "tasks/dialogs/tutorial_done_dialog.h"

namespace patience {

Node& BuildTutorialDoneDialog(Node& parent) {
  const auto frame =
      kit::Dialog(parent, {.name = "TutorialDoneDialog", .title = "Congratulations"});
  // The component runs its callback only from OnClickOK, so the frame's own close button is
  // hidden.
  frame.close.node().SetActive(false);
  AddShiningPicture(frame.body, "items/solitaire_emblem");
  kit::Paragraph(frame.body, {.term = "Tutorial done"});
  frame.root.Add<TutorialDoneDialog>(TutorialDoneDialog::View{
      .m_buttonOK =
          kit::TextButton(frame.footer, kit::FooterButton(), {.name = "OK", .term = "OK"}),
  });
  return frame.root;
}

}  // namespace patience
