/*
 * Builds the dialog in its message form, which `CommonDialog::SetData` then fills or turns into a
 * reward.
 */
#include "engine/ui/kit/kit.h"
#include "tasks/dialogs/common_dialog.h"
#include "tasks/dialogs/reward_widgets.h"

namespace patience {

Node& BuildCommonDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "CommonDialog", .title = "Message"});
  Text& content = kit::Paragraph(frame.body, {});
  Text& amount = AddCoinLine(frame.body);
  Text& coins = kit::Paragraph(frame.body, {.term = "Coins for you"});
  // Both reward lines start hidden, so the dialog is a plain message until `SetData` says
  // otherwise.
  amount.node().SetActive(false);
  coins.node().SetActive(false);
  Button& done = kit::TextButton(frame.footer, kit::FooterButton(), {.name = "Done", .term = "OK"});

  // The label of Done is passed beside the button because its text changes between "OK" and
  // "Claim".
  auto& dialog = frame.root.Add<CommonDialog>(CommonDialog::View{
      .m_textTitle = frame.title,
      .m_textContent = content,
      .m_textPicCoins = amount,
      .m_textCoins = coins,
      .m_buttonDone = done,
      .m_textButtonTitle = kit::LabelOf(done),
      .m_buttonClose = frame.close,
  });
  dialog.hideAD = false;
  return frame.root;
}

}  // namespace patience
