/*
 * Builds the name dialog with a question, a text field and an OK button, and hands their
 * references to NameDialog.
 */
#include "engine/ui/kit/kit.h"
#include "tasks/settings/name_dialog.h"

namespace patience {

Node& BuildNameDialog(Node& parent) {
  // Counted as in splitNameByUnicode: ten Latin letters fit, or five Chinese characters of width
  // 2.
  constexpr int kNameWidth = 10;
  const auto frame = kit::Dialog(parent, {.name = "NameDialog", .title = "Name"});
  kit::Paragraph(frame.body, {.term = "Name question"});
  auto& dialog = frame.root.Add<NameDialog>(NameDialog::View{
      .m_inputFieldName = kit::TextInput(frame.body, place::Wide(80), "NameField", kNameWidth),
      .m_buttonOK =
          kit::TextButton(frame.footer, kit::FooterButton(), {.name = "OK", .term = "OK"}),
      .m_buttonClose = frame.close,
  });
  dialog.hideAD = false;
  return frame.root;
}

}  // namespace patience
