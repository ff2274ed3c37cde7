/*
 * Assembles picture, coin line, thanks and Claim button in a kit frame, and gives the coin text
 * and the button to the component.
 */
#include "engine/ui/kit/kit.h"
#include "tasks/dialogs/reward_widgets.h"
#include "tasks/dialogs/update_bonus_dialog.h"

namespace patience {

Node& BuildUpdateBonusDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "UpdateBonusDialog", .title = "Update Bonus"});
  // The coins are paid only in OnClickClaim, so the frame's close button is hidden.
  frame.close.node().SetActive(false);
  AddShiningPicture(frame.body, "items/gift_open");
  Text& amount = AddCoinLine(frame.body);
  kit::Paragraph(frame.body, {.term = "Thanks for updating"});
  Button& claim =
      kit::TextButton(frame.footer, kit::FooterButton(), {.name = "Claim", .term = "Claim"});

  auto& dialog = frame.root.Add<UpdateBonusDialog>(
      UpdateBonusDialog::View{.m_rewardValueText = amount, .m_claimButton = claim});
  dialog.hideAD = true;
  return frame.root;
}

}  // namespace patience
