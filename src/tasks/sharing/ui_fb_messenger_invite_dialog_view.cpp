/*
 * Builds the invite dialog with its picture, coin line, explanation and Share button. The coin
 * line and the paragraph take the amount from kRewardCoins, the constant that the payment uses
 * too, so the promise and the payment change together.
 */
#include "engine/ui/kit/kit.h"
#include "tasks/dialogs/reward_widgets.h"
#include "tasks/sharing/ui_fb_messenger_invite_dialog.h"

namespace patience {

Node& BuildFBMessengerInviteDialog(Node& parent) {
  using Dialog = UIFBMessengerInviteDialog;
  const auto frame =
      kit::Dialog(parent, {.name = "FBMessengerInviteDialog", .title = "Invite Friends"});
  AddShiningPicture(frame.body, "items/coins_medium");
  AddCoinLine(frame.body).text = CoinLine(Dialog::kRewardCoins);
  kit::Paragraph(frame.body, {.text = Tr("Invite detail", Dialog::kRewardCoins)});
  auto& dialog = frame.root.Add<Dialog>(Dialog::View{
      .m_shareButton = kit::TextButton(frame.footer, kit::FooterButton(),
                                       {.name = "Share", .term = "Share", .icon = "share"}),
      .m_closeButton = frame.close,
  });
  dialog.hideAD = false;
  return frame.root;
}

}  // namespace patience
