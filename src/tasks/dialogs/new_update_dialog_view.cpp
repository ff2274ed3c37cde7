/*
 * Builds the update dialog and passes its widgets to the component that fills in the amounts.
 */
#include "engine/ui/kit/kit.h"
#include "tasks/dialogs/new_update_dialog.h"
#include "tasks/dialogs/reward_widgets.h"

namespace patience {

Node& BuildNewUpdateDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "NewUpdateDialog", .title = "New Version"});
  // Braced initializers are evaluated in order, so the picture, the amount and the description
  // enter the body in that sequence. Reordering the fields would reorder the dialog.
  auto& dialog = frame.root.Add<NewUpdateDialog>(NewUpdateDialog::View{
      .m_bonusPreviewImage = AddShiningPicture(frame.body, "items/rocket"),
      .m_rewardValueText = AddCoinLine(frame.body),
      .m_rewardDescriptionText = kit::Paragraph(frame.body, {}),
      .m_updateButton =
          kit::TextButton(frame.footer, kit::FooterButton(), {.name = "Update", .term = "Update"}),
      .m_closeButton = frame.close,
  });
  dialog.hideAD = true;
  return frame.root;
}

}  // namespace patience
