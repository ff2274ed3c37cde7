/*
 * Builds the restart question with its two answers in the footer and hands the buttons to
 * `CommitOptionDialog`, which attaches the handlers.
 */
#include "engine/ui/kit/kit.h"
#include "tasks/settings/commit_option_dialog.h"

namespace patience {

Node& BuildCommitOptionDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "CommitOptionDialog", .title = "Restart now?"});
  kit::Paragraph(frame.body, {.term = "Restart option detail"});
  // The initialisers run in the order written, so Later joins the footer before Restart.
  frame.root.Add<CommitOptionDialog>(CommitOptionDialog::View{
      .m_buttonClose = frame.close,
      .m_buttonDone =
          kit::TextButton(frame.footer, kit::FooterButton(2),
                          {.name = "Later", .term = "Later", .style = kit::Style::Plain}),
      .m_buttonRestart = kit::TextButton(frame.footer, kit::FooterButton(2),
                                         {.name = "Restart", .term = "Restart"}),
  });
  return frame.root;
}

}  // namespace patience
